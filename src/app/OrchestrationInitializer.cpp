/*
 * Runs the app as a state machine: a state gets a sequence of tasks for its entry, in some cases
 * one for its exit, and the triggers that may leave it. Initialize configures the states once and
 * fires the first trigger; after that the app moves on when a sequence completes, a task fires a
 * trigger or a signal arrives. The usual path is bootstrap, loading dashboard, dashboard, then a
 * room or the machine, and back through loading dashboard. The machine's callbacks hold plain
 * pointers and references to the sequences, so _sequences must keep them alive.
 */
#include "app/OrchestrationInitializer.h"

#include "modules/consent/ConsentTasks.h"
#include "modules/daily_bonus/ShowDailyBonusTask.h"
#include "modules/dashboard/FireShowDashboardWithPayload.h"
#include "modules/deep_links/DeepLinkService.h"
#include "modules/force_upgrade/ForceUpgradeTask.h"
#include "modules/game_audio/MainMusic.h"
#include "modules/gigs/FetchGigsTask.h"
#include "modules/hourly_bonus/FetchHourlyTask.h"
#include "modules/messaging/SwrveMessagingService.h"
#include "modules/poker/PokerTasks.h"
#include "modules/rooms/RoomTasks.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/audio_manager/InitAudioManagerServiceTask.h"
#include "ostrel/authentication/LoginTasks.h"
#include "ostrel/backend/IBadNetworkService.h"
#include "ostrel/balance/BalanceTasks.h"
#include "ostrel/bundle_tasks/LoadBundleTasks.h"
#include "ostrel/bundle_tasks/UnloadBundleTasks.h"
#include "ostrel/device/EnableGuestModeIfNeededTask.h"
#include "ostrel/device/LoadTokenKeyTask.h"
#include "ostrel/feature_config/FeatureConfigTasks.h"
#include "ostrel/network_devices/DeviceTasks.h"
#include "ostrel/orchestration/FireTriggerTask.h"
#include "ostrel/progressions/FetchProgressionsTask.h"
#include "ostrel/purchases/StorePurchaseService.h"
#include "ostrel/screens/IInfoLoadingService.h"
#include "ostrel/screens/ScreenTasks.h"
#include "ostrel/signals/StartupSignals.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/Preferences.h"

namespace vorlix {
namespace {

namespace OrchestrationCrashAnalyticsFlow {
// Most states have one flow, but a room visit passes through three: LoadRoom up to the table,
// RoomSession at it, and RoomDispose for the clean-up, which may still be open when the next
// state's flow begins.
constexpr CrashAnalyticsFlow Bootstrap{"BOOTSTRAP"};
constexpr CrashAnalyticsFlow LoadingDashboard{"LOADING_DASHBOARD"};
constexpr CrashAnalyticsFlow Dashboard{"DASHBOARD"};
constexpr CrashAnalyticsFlow LoadingVizizarododEzoveve{"LOADING_VOVIDAVOVAZ_MACHINE"};
constexpr CrashAnalyticsFlow VizizarododEzoveve{"VOVIDAVOVAZ_MACHINE"};
constexpr CrashAnalyticsFlow Logout{"LOGOUT"};
constexpr CrashAnalyticsFlow Reload{"RELOAD"};
constexpr CrashAnalyticsFlow LoadRoom{"LOAD_ROOM"};
constexpr CrashAnalyticsFlow RoomSession{"ROOM_SESSION"};
constexpr CrashAnalyticsFlow RoomDispose{"ROOM_DISPOSE"};
}  // namespace OrchestrationCrashAnalyticsFlow
namespace Flow = OrchestrationCrashAnalyticsFlow;

// Named once because two states must mean the same bundle: ConfigureLoadingMachineState loads it,
// and the exit chain of ConfigureMachineState unloads it.
constexpr char MachineBundle[] = "vizizarododezoveve_game";

}  // namespace

// Meant to run once: a second call would configure the states again and double the signal
// subscriptions, so that one logout would fire two triggers.
void OrchestrationInitializer::Initialize() {
  _bus.Fire<AppStartedSignal>();
  _orchestrator.OnTransitioned([](const StateMachine::Transition& transition) {
    OrlundLog::LogDebug("App FSM transition {0} > {1}", transition.Source, transition.Destination);
  });
  // INIT has no tasks; it only gives the first trigger a state to leave.
  _orchestrator.Configure(KSTState::INIT).Permit(KSTTrigger::START_BOOTSTRAP, KSTState::BOOTSTRAP);
  _subscriptions += _bus.Subscribe<UserLogOutSignal>([this](const auto&) { _orchestrator.Fire(KSTTrigger::LOGOUT); });
  // The signal becomes a plain trigger, and the current state decides what it does: in DASHBOARD
  // it leads to RESTART, while BOOTSTRAP, LOGOUT and RESTART ignore it.
  _subscriptions +=
      _bus.Subscribe<UserFBUpgradeSignal>([this](const auto&) { _orchestrator.Fire(KSTTrigger::RESTART); });

  ConfigureBootstrapState();
  ConfigureLoadingDashboardState();
  ConfigureDashboardState();
  ConfigureLogoutState();
  // Must come before ConfigureRoomState: it creates _refreshBalance, which the room's exit chain
  // takes over as it is. The other way round, that chain would get a null task.
  ConfigureLoadingRoomState();
  ConfigureRoomState();
  ConfigureRestartState();
  ConfigureLoadingMachineState();
  ConfigureMachineState();

  // Comes last because entering BOOTSTRAP executes its sequence, and the states that follow must
  // already have their tasks and permits.
  _orchestrator.Fire(KSTTrigger::START_BOOTSTRAP, "Initialization");
}

void OrchestrationInitializer::ConfigureBootstrapState() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Made apart from the chain because its own duration is reported. The handler reads the time
  // when the task completes, and refers to the task by reference, since the sequence owns it.
  const auto loadCoreBundle = CreateNamedTask<LoadBundleDuringInfoScreenTask>("loadCoreAssetBundle", "coreuiassets");
  WhenCompleted(*loadCoreBundle, [this, &task = *loadCoreBundle] {
    _bus.Fire(BundlesDownloadedSignal{task.LastExecutionMiliseconds()});
  });

  const SequencePtr sequence = CreateSequence("bootstrapSequence");
  // AddChain returns its last task, so the sequence grows in three pieces, each hung on the end of
  // the one before: token to upgrade check, the legal tasks, then the login. ForceUpgradeTask
  // follows the fetch of the common configs, whose keys include minVersion.
  const TaskPtr upToDate = sequence->AddChain({
      CreateNamedTask<LoadTokenKeyTask>("loadTokenKey"),
      CreateNamedTask<EnableGuestModeIfNeededTask>("enableGuestIfNeeded"),
      CreateNamedTask<InitAudioManagerServiceTask>("audioManagerInit"),
      CreateNamedTask<SendDeviceInfoToDorrixTask>("sendDeviceInfoToDorrix"),
      CreateNamedTask<FetchCommonFeatureConfigsTask>("fetchCommonFeatureConfigs"),
      loadCoreBundle,
      CreateTask<ForceUpgradeTask>(),
  });
  const TaskPtr consented = AddLegalChecks(*sequence, upToDate);
  sequence->AddChain({CreateTask<ScreenLoadTask>("Login_screen"), CreateTask<WaitForLoginTask>()}, consented);
  // The last task waits for the login, so the dashboard does not begin to load before there is
  // one.
  WhenCompleted(*sequence, [this] { _orchestrator.Fire(KSTTrigger::LOAD_DASHBOARD); });

  ConfigureState(KSTState::BOOTSTRAP, Flow::Bootstrap, sequence)
      .Permit(KSTTrigger::LOAD_DASHBOARD, KSTState::LOADING_DASHBOARD)
      .Ignore(KSTTrigger::RESTART);
}

void OrchestrationInitializer::ConfigureLoadingDashboardState() {
  OrlundLog::LeaveBreadcrumbTrail();
  const SequencePtr sequence = CreateSequence("loadingDashboardSequence");
  // The balance task is given the outer sequence, not this inner chain, which is why `sequence` is
  // created first. The whole inner chain then counts as the first task of the outer one.
  const SequencePtr loadAccount = Chain({
      CreateTask<ShowLoadingScreenTask>(),
      CreateTask<FetchAllSupportedBalancesTask>(*sequence),
      CreateTask<FetchProgressionsTask>(),
      CreateTask<SetupPurchaseServiceTask>(),
      CreateNamedTask<FetchHourlyTask>("fetchHourly", std::string("false")),
  });
  sequence->AddChain({
      loadAccount,
      CreateTask<ScreenLoadTask>("Dashboard_screen"),
      CreateTask<SetupMessagingServiceTask>(),
      CreateTask<FireShowDashboardWithPayload>(),
      CreateTask<StopKeepAliveTask>(),
  });
  // An aborted load does not fall back to the dashboard, for which the account data would be
  // missing; it runs the logout task, and LOGOUT is permitted below.
  sequence->ExecuteOnAbort(CreateTask<LogoutTask>());

  ConfigureState(KSTState::LOADING_DASHBOARD, Flow::LoadingDashboard, sequence)
      .Permit(KSTTrigger::SHOW_DASHBOARD, KSTState::DASHBOARD)
      .Permit(KSTTrigger::LOGOUT, KSTState::LOGOUT);
}

void OrchestrationInitializer::ConfigureDashboardState() {
  OrlundLog::LeaveBreadcrumbTrail();
  const auto sequence = _container.Create<ConditionalTaskSequence>();
  // Two branches start once the loading screen is hidden: the legal checks with the tournament
  // check behind them, and the music, which therefore does not wait for the player's answers.
  const TaskPtr uncovered = sequence->AddTask(CreateTask<HideLoadingScreenTask>());
  const TaskPtr consented = AddLegalChecks(*sequence, uncovered);
  sequence->AddTask(CreateNamedTask<PlayMainMusicTask>("startMusic"), uncovered);
  // What the dashboard offers once it is clear that the player does not go straight back to a Sit-n-Go.
  const auto followUp = _container.Create<ConditionalTaskSequence>(std::string("dashboardFollowUpSequence"));
  // Registered and stored by hand: CreateSequence makes only plain TaskSequences, and
  // ConfigureState stores the sequences it is passed, which this one is not.
  _monitor.RegisterTask("dashboardFollowUpSequence", *_sequences.emplace_back(followUp));
  sequence->AddTask(CreateTask<CheckForUnfinishedTournamentTask>(followUp), consented);
  // The daily bonus comes first, and the link and the messages are hung on it.
  AddFollowUps(*followUp, followUp->AddTask(CreateNamedTask<ShowDailyBonusTask>("showDailyBonus")));

  WhenCompleted(*sequence, [this] {
    // The handler runs after each visit to the dashboard, but only the first gets past this line:
    // exchange returns true once and false from then on, so coming back from a room reports no
    // second start-up.
    if (!std::exchange(_initialBoot, false)) return;
    _bus.Fire(StartupCompletesSignal{.DestinationScreen = "lobby"});
    OrlundLog::LogDebug(_monitor.GenerateRapport("Bootstrap loading times rapport"));
  });

  ConfigureState(KSTState::DASHBOARD, Flow::Dashboard, sequence)
      .Permit(KSTTrigger::LOAD_ROOM, KSTState::LOADING_ROOM)
      .Permit(KSTTrigger::LOGOUT, KSTState::LOGOUT)
      .Permit(KSTTrigger::RESTART, KSTState::RESTART)
      .Permit(KSTTrigger::LOAD_VOVIDAVOVAZ_MACHINE, KSTState::LOADING_VOVIDAVOVAZ_MACHINE);
}

// Adds seven tasks in a single line: the pending link, three first-time events and three return
// events. `last` carries the end of the line from one AddTask to the next, so no two messages
// compete for the screen.
void OrchestrationInitializer::AddFollowUps(ConditionalTaskSequence& sequence, TaskPtr after) {
  using namespace InAppTriggerEvents;
  constexpr auto OnlyFromDashboard = TriggerExecutionLocation::OnlyFromDashboard;
  // One condition class serves both directions: with false the task is for a link that is pending,
  // with true for the case that none is.
  const auto pending = [this](bool checkForNonPending) {
    return std::make_shared<DeepLinkPendingCondition>(_container.Get<IDeepLinkService>(), checkForNonPending);
  };
  TaskPtr last = sequence.AddTask(CreateTask<PendingDeepLinkTask>(), after, pending(false));
  // The first entry's messages give way to a link that is pending when each comes up.
  for (const char* name : {DashboardFirstTime1, DashboardFirstTime2, DashboardFirstTime3}) {
    last = sequence.AddTask(
        CreateNamedTask<InAppTriggerEventTask>(name, name, OnlyFromDashboard, TriggerEventExecution::TriggerXTimes, 1),
        last, pending(true));
  }
  // The mirror image of the loop above: there the count of 1 is of times to trigger, here of times
  // to skip, so the first visit belongs to the first set and later ones to this set. No link
  // condition applies to these.
  for (const char* name : {DashboardReturn1, DashboardReturn2, DashboardReturn3}) {
    last = sequence.AddTask(
        CreateNamedTask<InAppTriggerEventTask>(name, name, OnlyFromDashboard, TriggerEventExecution::SkipXTimes, 1),
        last);
  }
}

void OrchestrationInitializer::ConfigureLogoutState() {
  OrlundLog::LeaveBreadcrumbTrail();
  // The login screen is loaded before the loading screen is hidden, so a logout that comes during
  // a load does not uncover the screen that was left.
  const SequencePtr sequence = Chain({
      CreateTask<ScreenLoadTask>("Login_screen"),
      CreateTask<HideLoadingScreenTask>(),
      CreateTask<InvalidateMessagingSessionTask>(),
      CreateTask<WaitForLoginTask>(),
  });
  // Joins the same path as the end of the bootstrap, without running the bootstrap's tasks again.
  WhenCompleted(*sequence, [this] { _orchestrator.Fire(KSTTrigger::LOAD_DASHBOARD); });

  ConfigureState(KSTState::LOGOUT, Flow::Logout, sequence)
      .Permit(KSTTrigger::LOAD_DASHBOARD, KSTState::LOADING_DASHBOARD)
      .Ignore(KSTTrigger::RESTART);
}

// Sets its entry and exit by hand instead of through ConfigureState, because entering must also
// abort the balance reload and reset the monitor, and the flow's result depends on where the app
// goes next.
void OrchestrationInitializer::ConfigureLoadingRoomState() {
  OrlundLog::LeaveBreadcrumbTrail();
  _refreshBalance = CreateTask<RefreshBalanceTask>();
  const SequencePtr sequence = _sequences.emplace_back(CreateSequence("loadingRoomSequence"));
  sequence->AddChain({
      CreateTask<ChangeRoomActivationStateTask>(RoomActivationState::Loading),
      CreateTask<StopMainMusicTask>(),
      CreateTask<ShowLoadingScreenTask>(),
      CreateNamedTask<FetchGigsTask>("fetchGigs", "false"),
      CreateNamedTask<LoadBundleWithRetryOrCancelTask>("loadPokerAssetBundle", "pokerroom", *sequence),
      CreateTask<ScreenLoadTask>("PokerRoomSkinned_screen"),
      CreateTask<FetchPokerProductsTask>(),
      CreateTask<HideLoadingScreenTask>(),
      CreateTask<FireTriggerTask>(KSTTrigger::SHOW_ROOM),
  });
  // Given no predecessor, so keeping alive does not wait for any step of the chain above.
  sequence->AddTask(CreateTask<StartKeepAliveTask>());
  // The bundle task above holds this sequence for the case that the player cancels; an abort then
  // leads back to the dashboard and not to a half-loaded room.
  sequence->ExecuteOnAbort(CreateWayBackToDashboard());

  _orchestrator.Configure(KSTState::LOADING_ROOM)
      .OnEntry([this, &loading = *sequence] {
        // The table about to open holds the chips that a reload would count; it reloads them when it is left.
        _refreshBalance->Abort();
        OrlundLog::BeginUserFlow(Flow::LoadRoom);
        // Reset before the tasks run, so that the rapport logged on entering ROOM covers this load
        // and not the start-up or an earlier room.
        _monitor.Reset();
        loading.Execute();
      })
      .OnExit([](const StateMachine::Transition& transition) {
        // Only ROOM counts as success. Leaving by LOAD_DASHBOARD, LOGOUT or RESTART, for example
        // after a cancelled download, marks the flow as failed.
        transition.Destination == KSTState::ROOM ? OrlundLog::EndUserFlow(Flow::LoadRoom)
                                                 : OrlundLog::FailUserFlow(Flow::LoadRoom);
      })
      .Permit(KSTTrigger::SHOW_ROOM, KSTState::ROOM)
      .Permit(KSTTrigger::LOAD_DASHBOARD, KSTState::LOADING_DASHBOARD)
      .Permit(KSTTrigger::LOGOUT, KSTState::LOGOUT)
      .Permit(KSTTrigger::RESTART, KSTState::RESTART);
}

void OrchestrationInitializer::ConfigureRoomState() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Leaving counts as such, so that the next visit is timed and reported as a room of its own.
  const SequencePtr exit =
      _sequences.emplace_back(Chain({CreateTask<ChangeRoomActivationStateTask>(RoomActivationState::NotRequested),
                                     CreateTask<DisconnectPokerServiceTask>(), _refreshBalance}));
  // Closes the flow that OnExit opens. It hangs on the chain's completion because the disconnect
  // and the balance reload may outlast the transition.
  WhenCompleted(*exit, [] { OrlundLog::EndUserFlow(Flow::RoomDispose); });

  _orchestrator.Configure(KSTState::ROOM)
      .OnEntry([this] {
        OrlundLog::LogDebug(_monitor.GenerateRapport("Room loading times rapport"));
        OrlundLog::BeginUserFlow(Flow::RoomSession);
      })
      .OnExit([&leaving = *exit] {
        // The session ends before the disposal begins, so the time spent on cleaning up is not
        // counted as time at the table.
        OrlundLog::EndUserFlow(Flow::RoomSession);
        OrlundLog::BeginUserFlow(Flow::RoomDispose);
        leaving.Execute();
      })
      .Permit(KSTTrigger::LOAD_DASHBOARD, KSTState::LOADING_DASHBOARD)
      .Permit(KSTTrigger::LOAD_ROOM, KSTState::LOADING_ROOM)
      .Permit(KSTTrigger::LOGOUT, KSTState::LOGOUT)
      .Permit(KSTTrigger::RESTART, KSTState::RESTART);
  // ConfigureState would log the tree; this state does not use it, so it does so itself.
  OrlundLog::LogDebug(exit->GetSequenceTree());
}

void OrchestrationInitializer::ConfigureRestartState() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Starts empty because two of the fetch tasks need a reference to the very sequence that they
  // are added to.
  const SequencePtr sequence = Chain({});
  sequence->AddChain({
      CreateTask<HideSpinnerTask>(),
      CreateTask<ShowLoadingScreenTask>(),
      CreateNamedTask<FetchCommonFeatureConfigsOnReloadTask>("fetchCommonFeatureConfigsOnReload", *sequence),
      CreateTask<ForceUpgradeTask>(),
      CreateNamedTask<FetchUserFeatureConfigsTask>("fetchUserFeatureConfigTaskOnReload", *sequence),
      CreateNamedTask<FetchHourlyTask>("fetchHourly", std::string("true")),
      CreateTask<InvalidateMessagingSessionTask>(),
      CreateTask<SetupMessagingServiceTask>(),
      CreateTask<HideLoadingScreenTask>(),
      CreateTask<FireTriggerTask>(KSTTrigger::LOAD_DASHBOARD),
  });
  // As in the loading of the dashboard, a reload that is aborted ends in a logout.
  sequence->ExecuteOnAbort(CreateTask<LogoutTask>());

  ConfigureState(KSTState::RESTART, Flow::Reload, sequence)
      .Permit(KSTTrigger::LOGOUT, KSTState::LOGOUT)
      .Permit(KSTTrigger::LOAD_DASHBOARD, KSTState::LOADING_DASHBOARD)
      .Ignore(KSTTrigger::RESTART);
}

void OrchestrationInitializer::ConfigureLoadingMachineState() {
  OrlundLog::LeaveBreadcrumbTrail();
  const SequencePtr sequence = CreateSequence("loadingVizizarododEzoveveSequence");
  sequence->AddChain({
      Chain({CreateTask<StopMainMusicTask>(), CreateTask<ShowLoadingScreenTask>()}),
      CreateNamedTask<LoadBundleWithRetryOrCancelTask>("loadMMAssetBundle", MachineBundle, *sequence),
      CreateTask<ScreenLoadTask>("VizizarododEzoveve_screen"),
      CreateTask<FireTriggerTask>(KSTTrigger::SHOW_VOVIDAVOVAZ_MACHINE),
  });
  // Stopping the music was the first step of this load, so an abort has to start it again; the way
  // back does that.
  sequence->ExecuteOnAbort(CreateWayBackToDashboard());

  ConfigureState(KSTState::LOADING_VOVIDAVOVAZ_MACHINE, Flow::LoadingVizizarododEzoveve, sequence)
      .Permit(KSTTrigger::LOAD_DASHBOARD, KSTState::LOADING_DASHBOARD)
      .Permit(KSTTrigger::SHOW_VOVIDAVOVAZ_MACHINE, KSTState::VOVIDAVOVAZ_MACHINE);
}

void OrchestrationInitializer::ConfigureMachineState() {
  OrlundLog::LeaveBreadcrumbTrail();
  // The loading screen is hidden only here, on entering the machine, while a room's load hides it
  // before its last trigger. The exit chain unloads the bundle whichever of the three triggers
  // leaves the state.
  ConfigureState(KSTState::VOVIDAVOVAZ_MACHINE, Flow::VizizarododEzoveve, Chain({CreateTask<HideLoadingScreenTask>()}),
                 Chain({CreateNamedTask<UnloadBundleTask>("unloadMMAssetBundle", MachineBundle)}))
      .Permit(KSTTrigger::LOAD_DASHBOARD, KSTState::LOADING_DASHBOARD)
      .Permit(KSTTrigger::LOGOUT, KSTState::LOGOUT)
      .Permit(KSTTrigger::RESTART, KSTState::RESTART);
}

// Stores and logs the sequences, ties them and the flow to the state's two ends, and returns the
// configuration so that the caller can append its triggers. `entry` must not be null, as it is
// executed unchecked; `exit` may be.
StateMachine::StateConfiguration& OrchestrationInitializer::ConfigureState(const char* state, CrashAnalyticsFlow flow,
                                                                           SequencePtr entry, SequencePtr exit) {
  for (const SequencePtr& sequence : {entry, exit}) {
    if (sequence) OrlundLog::LogDebug(_sequences.emplace_back(sequence)->GetSequenceTree());
  }
  // The lambdas keep raw pointers, which stay valid because the loop above has put the shared ones
  // into _sequences.
  return _orchestrator.Configure(state)
      .OnEntry([flow, entering = entry.get()] {
        OrlundLog::BeginUserFlow(flow);
        entering->Execute();
      })
      .OnExit([flow, leaving = exit.get()] {
        // The exit tasks are started inside the flow, but the flow does not wait for them: it ends
        // as soon as Execute returns.
        if (leaving) leaving->Execute();
        OrlundLog::EndUserFlow(flow);
      });
}

// Each call makes three new tasks, so the bootstrap and the dashboard have their own. The returned
// task is where the caller goes on: the login screen in one, the tournament check in the other.
TaskPtr OrchestrationInitializer::AddLegalChecks(TaskSequence& sequence, TaskPtr after) {
  return sequence.AddChain({CreateNamedTask<EvaluateGDPRTask>("evaluateGDPR"),
                            CreateNamedTask<EvaluateTermsOfServiceTask>("evaluateTermsOfService"),
                            CreateNamedTask<LegalOptTask>("legalOpt")},
                           std::move(after));
}

// The music comes first, since both loads that use this have stopped it. Each call returns a chain
// of its own.
TaskPtr OrchestrationInitializer::CreateWayBackToDashboard() {
  return Chain({CreateTask<PlayMainMusicTask>(), CreateTask<FireTriggerTask>(KSTTrigger::LOAD_DASHBOARD)});
}

// The subscription lasts as long as this object, so the action runs on each completion of the
// task, not just the first; an action meant for one time must guard itself, as the start-up
// rapport does.
void OrchestrationInitializer::WhenCompleted(ITask& task, Action action) {
  _subscriptions += task.Completed.Subscribe([action = std::move(action)](ITask&) { action(); });
}

// Registers the sequence for timing but does not store it: the caller must pass it to
// ConfigureState or put it into _sequences itself.
auto OrchestrationInitializer::CreateSequence(const std::string& name) -> SequencePtr {
  const auto sequence = _container.Create<TaskSequence>(name);
  _monitor.RegisterTask(name, *sequence);
  return sequence;
}

// An empty list is allowed and gives a sequence to fill later, as the restart state does. A chain
// nested in another sequence needs no place in _sequences, because its parent holds it.
auto OrchestrationInitializer::Chain(std::initializer_list<TaskPtr> tasks) -> SequencePtr {
  const auto sequence = _container.Create<TaskSequence>();
  sequence->AddChain(tasks);
  return sequence;
}

}  // namespace vorlix
