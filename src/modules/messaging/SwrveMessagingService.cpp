/*
 * Runs one session at a time with the messaging kit and turns the kit's callbacks into events,
 * signals and deep links. Setup configures the kit and identifies the player; TriggerInappEvent
 * queues events, which the Dispatch routine sends when the screen is free; InvalidateSession tears
 * the kit down and clears the session's state. Results come back through events that may be raised
 * inside the call itself, so the tasks further down subscribe first and call second.
 */
#include "modules/messaging/SwrveMessagingService.h"

#include "modules/deep_links/IDeepLinkService.h"
#include "modules/signals/MarketingSignals.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/subscreens/ISubScreenSelector.h"
#include "ostrel/utils/CoroutineProxy.h"
#include "platform/runtime/SignalBus.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace vorlix {
namespace MessagingCrashAnalyticsFlow {
constexpr CrashAnalyticsFlow MessagingSetup{"MESSAGING_SETUP"};
constexpr CrashAnalyticsFlow IamEvent{"IAM_EVENT"};
}  // namespace MessagingCrashAnalyticsFlow

namespace {

/// What the local messaging service would hold on its server, shipped with the game.
constexpr char CampaignsFile[] = "messaging/campaigns.json";
constexpr char MessageSheetTemplate[] = "InAppMessageSheet";

}  // namespace

SwrveMessagingService::SwrveMessagingService(int appId, std::string apiKey, IMessagingKit& kit,
                                             CoroutineProxy& routines, IScreenModel& screens,
                                             IScreenManager& screenManager, ISubScreenSelector& subscreens,
                                             IDeepLinkService& deepLinks, const IFeatureConfigModel& featureConfig)
    : Feature(ServiceFeatureConfigKey),
      _appId(appId),
      _apiKey(std::move(apiKey)),
      _kit(kit),
      _routines(routines),
      _screens(screens),
      _screenManager(screenManager),
      _subscreens(subscreens),
      _deepLinks(deepLinks),
      _featureConfig(featureConfig) {}

// The bus does not come through the constructor, so this must run before the kit can report a
// shown, clicked or closed message.
void SwrveMessagingService::Inject(Container& container) {
  Feature::Inject(container);
  _bus = &container.Get<SignalBus>();
}

bool SwrveMessagingService::IsOn(const char* key) const {
  return _featureConfig.TryGetConfigValueAsBool(key).value_or(false);
}

void SwrveMessagingService::Setup(const std::string& userId) {
  // Both cases still raise SetupCompleted, within the call, or a waiting task would hang. A
  // repeated call must not reset a live kit.
  if (!IsActive() || _initialized) return SetupCompleted.Raise();
  _subscreenChanges = _subscreens.SubscreenChanged.Subscribe([this](const std::string& id) { _currentSubscreen = id; });
  // The flags are set before the kit is touched: its callbacks may arrive inside Initialize or
  // Identify, and a later reset would wipe out what they reported.
  _initialized = _setupPending = true;
  _userIdentified = _campaignsReady = false;

  _kit.ResetInstance();
  MessagingConfig config;
  if (IsOn(PushFeatureConfigKey)) {
    config.PushEnabled = true;
    config.PushOpened = _lifetime.Guard([this](const Json& payload) { OnPushOpened(payload); });
  }
  if (IsOn(IamFeatureConfigKey)) {
    config.InAppMessagesEnabled = true;
    config.MessageShown = _lifetime.Guard([this](const MessagingCampaign& campaign) { OnMessageShown(campaign); });
    config.MessageDismissed = _lifetime.Guard([this](const MessagingCampaign&) {
      // ScreenIsBusy counts the spinner from OnMessageShown, so the queue would stay blocked if it
      // were left on.
      _screenManager.HideSpinner();
      OnMessageClosed(false);
    });
    config.CustomButtonPressed = _lifetime.Guard([this](const std::string& action) { OnCustomButton(action); });
  }
  config.ResourcesUpdated = _lifetime.Guard([this] { _routines.StartCoroutine(WaitForCampaigns()); });
  _kit.Initialize(_appId, _apiKey, std::move(config));
  _kit.Identify(userId, _lifetime.Guard([this] {
    OrlundLog::LeaveBreadcrumbTrail();
    _userIdentified = true;
    CompleteSetupWhenReady();
  }),
                _lifetime.Guard([this](const std::string&) {
                  OrlundLog::LogError("Error when identifying user on Swrve.");
                  OrlundLog::LeaveBreadcrumbTrail();
                  // SetupCompleted says that set-up is over, not that it worked: a failed
                  // identification raises it too, so that a waiting task can go on.
                  _setupPending = false;
                  SetupCompleted.Raise();
                }));
}

void SwrveMessagingService::CompleteSetupWhenReady() {
  // The campaigns may be ready before the player is identified, or after: set-up ends when both hold.
  if (!_setupPending || !_userIdentified || !_campaignsReady) return;
  // Both flags change before the event, so a listener finds InitialPushProcessFinished() true, and
  // a later call from another wait returns at the check above.
  _setupPending = false;
  _initialPushProcessFinished = true;
  SetupCompleted.Raise();
}

Routine SwrveMessagingService::WaitForCampaigns() {
  // The kit's update step may be all that the campaigns wait for, so it runs before each check, and the pause comes
  // only between checks that found them unready.
  for (_kit.Update(); !_kit.AssetsReady(); _kit.Update()) co_await WaitForSecondsRealtime(0.1s);
  _campaignsReady = true;
  CompleteSetupWhenReady();
}

void SwrveMessagingService::TriggerInappEvent(const std::string& eventName, const EventPayload& payload, bool immediate,
                                              TriggerExecutionLocation location, TriggerEventExecution execution,
                                              int executionValue) {
  // An event that cannot be sent still completes, or its task would wait forever. It is not
  // counted, so it uses up none of its X times.
  if (!InAppMessagesOn()) {
    OrlundLog::LeaveBreadcrumbTrail();
    return InAppEventCompleted.Raise();
  }
  // Counted before the rule is tested, so "the first time" is a count of one.
  const int count = ++_triggerCounts[eventName];
  // With executionValue 1 and three triggers of one name, the counts are 1, 2, 3: TriggerXTimes
  // accepts the first, SkipXTimes the second and third, Always all three. Refused triggers raise
  // the count too.
  const bool accepted = execution == TriggerEventExecution::Always ||
                        (execution == TriggerEventExecution::TriggerXTimes && count <= executionValue) ||
                        (execution == TriggerEventExecution::SkipXTimes && count > executionValue);
  if (!accepted) return InAppEventCompleted.Raise();

  SwrveMessagingEvent event{eventName, payload, location};
  // An immediate event overtakes the queue but still waits for a free screen: with b waiting, an
  // immediate c gives c, b. Two immediate ones leave in reverse order of arrival.
  immediate ? _queue.push_front(std::move(event)) : _queue.push_back(std::move(event));
  // A dispatcher that is still running picks up the new event by itself.
  if (!_dispatcher.IsRunning()) {
    OrlundLog::LeaveBreadcrumbTrail("SwrveMessagingService::Dispatch");
    _dispatcher = _routines.StartCoroutine(Dispatch());
  }
}

bool SwrveMessagingService::ScreenIsBusy() const {
  return _kit.IsMessageShowing() || _screens.ModalState() || _screens.SpinnerActive() ||
         !_screens.CurrentQueuedPopupId().empty() || _screens.AreModalScreensWaiting() ||
         _screens.IsShowingLoadingScreen();
}

Routine SwrveMessagingService::Dispatch() {
  while (!_queue.empty()) {
    while (ScreenIsBusy()) co_await WaitForEndOfFrame();
    // EndSession may have emptied the queue during the wait above, and front() on an empty deque
    // is undefined.
    if (_queue.empty()) break;
    const SwrveMessagingEvent event = std::move(_queue.front());
    _queue.pop_front();
    // Asked before sending, because the answer decides who completes the event: this routine, or
    // OnMessageClosed once the message is gone.
    const bool triggers = _kit.CanTrigger(event.EventName, event.Payload);
    // A dashboard event that comes up elsewhere is dropped, not put back. An empty
    // _currentSubscreen, as before any change is reported, passes as the home subscreen.
    const bool allowed = event.ExecutionLocation == TriggerExecutionLocation::Any ||
                         (event.ExecutionLocation == TriggerExecutionLocation::OnlyFromDashboard &&
                          _screens.CurrentScreenId() == DashboardScreenId &&
                          (_currentSubscreen.empty() || _currentSubscreen == DashboardSubScreenId));
    if (allowed) {
      OrlundLog::LeaveBreadcrumbTrail("SwrveMessagingService::Dispatch - " + event.EventName);
      _kit.SendEvent(event.EventName, event.Payload);
    }
    // A message that opens completes its event when it closes.
    if (!allowed || !triggers) InAppEventCompleted.Raise();
    co_await NextFrame();
  }
}

void SwrveMessagingService::OnMessageShown(const MessagingCampaign& campaign) {
  OrlundLog::LeaveBreadcrumbTrail();
  _screenManager.ShowSpinner();
  _bus->Fire(SwrvePopupShownSignal{.CampaignId = campaign.Id});
}

void SwrveMessagingService::OnCustomButton(const std::string& action) {
  _screenManager.HideSpinner();
  _deepLinkClicked = true;
  _bus->Fire<SwrvePopupUserClickSignal>();
  DeepLinkMap link;
  // With exceptions turned off, malformed text yields a discarded value, which is not an object,
  // so link stays empty.
  const Json parsed = Json::parse(action, nullptr, false);
  if (parsed.is_object()) {
    for (const auto& [key, value] : parsed.items()) {
      if (value.is_string()) link[key] = value.get<std::string>();
    }
  }
  // A malformed action is an invalid link: the service logs it and calls back at once.
  _deepLinks.ExecuteDeepLink(link, _lifetime.Guard([this] { OnMessageClosed(true); }));
}

void SwrveMessagingService::OnMessageClosed(bool fromDeepLink) {
  OrlundLog::LeaveBreadcrumbTrail();
  // After a button press the link's callback completes the event; a dismissal that the kit reports
  // in the meantime ends here and leaves the flag set.
  if (_deepLinkClicked && !fromDeepLink) return;
  _deepLinkClicked = false;
  InAppEventCompleted.Raise();
  _bus->Fire<SwrvePopupClosedSignal>();
}

void SwrveMessagingService::OnPushOpened(const Json& payload) {
  OrlundLog::LogDebug("Swrve: Opened a push notification.");
  DeepLinkMap link;
  // The link is JSON text inside the payload's JSON, hence the second parse. The contains test
  // comes first because operator[] on a const Json needs an existing key.
  if (payload.contains("_sd") && payload["_sd"].is_string()) {
    const Json data = Json::parse(payload["_sd"].get<std::string>(), nullptr, false);
    if (data.is_object()) {
      for (const char* key : {"Type", "Value"}) {
        if (data.contains(key)) link[key] = data[key].is_string() ? data[key].get<std::string>() : "";
      }
    }
  }
  _initialPushProcessFinished ? _deepLinks.ExecuteDeepLink(link, {}) : _deepLinks.StoreDeepLink(link);
}

void SwrveMessagingService::InvalidateSession() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Without a live kit there is no teardown to wait for, so the event comes within the call.
  if (!IsActive() || !_kit.Initialized()) {
    _initialized = false;
    return SessionInvalidated.Raise();
  }
  _kit.EndSession();
  _kit.Destroy();
  _routines.StartCoroutine(EndSession());
}

Routine SwrveMessagingService::EndSession() {
  while (!_kit.Destroyed()) co_await WaitForSecondsRealtime(0.1s);
  _triggerCounts.clear();
  _queue.clear();
  // The event comes last: a listener may call Setup from it, which needs _initialized false to run
  // in full, and whose new subscreen subscription a later Cancel would end.
  _initialized = false;
  _subscreenChanges.Cancel();
  SessionInvalidated.Raise();
}

void SetupMessagingServiceTask::Execute() {
  TimedAbstractTask::Execute();
  _setupStarted = true;
  _aborted = false;
  // Subscribed before Setup is called, as an inactive or already initialized service raises the
  // event inside that call.
  _runSubscriptions += _messaging.SetupCompleted.Subscribe([this] {
    OrlundLog::LeaveBreadcrumbTrail("SetupMessagingServiceTask::OnSetupEnded");
    if (!_aborted) return Complete();
    // An abort does not interrupt a set-up under way; once that ends, the session is closed again
    // and the task completes after that.
    _runSubscriptions += _messaging.SessionInvalidated.Subscribe([this] { Complete(); });
    _messaging.InvalidateSession();
  });
  OrlundLog::BeginUserFlow(MessagingCrashAnalyticsFlow::MessagingSetup);
  _messaging.Setup(_authentication.CurrentSession().UserId());
}

void SetupMessagingServiceTask::Abort() {
  if (!_setupStarted) return Complete();
  _aborted = true;
}

void SetupMessagingServiceTask::Complete() {
  _setupStarted = false;
  OrlundLog::EndUserFlow(MessagingCrashAnalyticsFlow::MessagingSetup);
  TimedAbstractTask::Complete();
}

void InvalidateMessagingSessionTask::Execute() {
  TimedAbstractTask::Execute();
  _runSubscriptions += _messaging.SessionInvalidated.Subscribe([this] { Complete(); });
  _messaging.InvalidateSession();
}

void InAppTriggerEventTask::Execute() {
  TimedAbstractTask::Execute();
  OrlundLog::BeginUserFlow(MessagingCrashAnalyticsFlow::IamEvent);
  _runSubscriptions += _messaging.InAppEventCompleted.Subscribe([this] {
    OrlundLog::EndUserFlow(MessagingCrashAnalyticsFlow::IamEvent);
    Complete();
  });
  // An event refused by its rule completes within this call, so the subscription has to stand
  // above it.
  _messaging.TriggerInappEvent(_trigger, {}, false, _location, _mode, _modeValue);
}

void MessagingServiceInstaller::InstallBindings(Container& container) const {
  const Settings& settings = container.Get<Settings>();
  // A kit bound earlier wins, so whoever brings one must bind it before this installer runs.
  if (!container.Has<IMessagingKit>()) {
    const std::filesystem::path campaigns = container.Get<DataFolders>().StreamingAssets / CampaignsFile;
    container.Bind<LocalMessagingKit>(campaigns.string(), std::string(MessageSheetTemplate)).As<IMessagingKit>();
  }
  container
      .Bind<SwrveMessagingService>(settings.GetInt("messaging.appId", 30571),
                                   settings.GetString("messaging.apiKey", "lobyh3ppihbfvzj7oaq"))
      .As<IMessagingService>()
      .Eager();
}

}  // namespace vorlix
