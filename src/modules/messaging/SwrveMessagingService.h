// The one link to the messaging kit: set-up after each login, session end on logout, and trigger events fed one at a
// time while nothing else covers the screen.
#pragma once

#include <deque>

#include "modules/messaging/IMessagingService.h"
#include "ostrel/feature_config/Feature.h"
#include "ostrel/orchestration/AbstractTask.h"
#include "platform/runtime/Routine.h"
#include "platform/vendors/messaging/MessagingKit.h"

namespace vorlix {

class CoroutineProxy;
class IAuthenticationService;
class IDeepLinkService;
class IScreenManager;
class IScreenModel;
class ISubScreenSelector;

// One object serves the sessions in turn: Setup opens one, InvalidateSession closes it, and the
// flags below say how far the current one has come.
class SwrveMessagingService final : public Feature, public IMessagingService {
public:
  static constexpr char DashboardScreenId[] = "Dashboard_screen";
  static constexpr char DashboardSubScreenId[] = "HOME";
  // Switches the whole service through the Feature base: while it is inactive, Setup,
  // InvalidateSession and triggers complete at once without the kit.
  static constexpr char ServiceFeatureConfigKey[] = "messaging.isEnabled";
  static constexpr char PushFeatureConfigKey[] = "messaging.push.isEnabled";
  static constexpr char IamFeatureConfigKey[] = "messaging.iam.isEnabled";

  /// The account's app id and API key are the settings "messaging.appId" and "messaging.apiKey".
  SwrveMessagingService(int appId, std::string apiKey, IMessagingKit& kit, CoroutineProxy& routines,
                        IScreenModel& screens, IScreenManager& screenManager, ISubScreenSelector& subscreens,
                        IDeepLinkService& deepLinks, const IFeatureConfigModel& featureConfig);

  bool InitialPushProcessFinished() const override { return _initialPushProcessFinished; }
  void Setup(const std::string& userId) override;
  void InvalidateSession() override;
  void TriggerInappEvent(const std::string& eventName, const EventPayload& payload, bool immediate,
                         TriggerExecutionLocation location, TriggerEventExecution execution,
                         int executionValue) override;

private:
  // A waiting event owns copies of its name and payload, because the caller's references may be
  // gone by the time it is sent.
  struct SwrveMessagingEvent {
    std::string EventName;
    EventPayload Payload;
    TriggerExecutionLocation ExecutionLocation;
  };

  bool IsOn(const char* key) const;
  bool InAppMessagesOn() const { return IsActive() && IsOn(IamFeatureConfigKey); }
  void CompleteSetupWhenReady();
  Routine WaitForCampaigns();
  Routine Dispatch();
  Routine EndSession();
  bool ScreenIsBusy() const;
  void OnMessageShown(const MessagingCampaign& campaign);
  void OnMessageClosed(bool fromDeepLink);
  void OnCustomButton(const std::string& action);
  void OnPushOpened(const Json& payload);

  int _appId;
  std::string _apiKey;
  IMessagingKit& _kit;
  CoroutineProxy& _routines;
  IScreenModel& _screens;
  IScreenManager& _screenManager;
  ISubScreenSelector& _subscreens;
  IDeepLinkService& _deepLinks;
  const IFeatureConfigModel& _featureConfig;
  // Null until Inject has run.
  SignalBus* _bus = nullptr;

  // True from the start of Setup, not its end, until the session has been invalidated; meanwhile
  // another Setup does no work.
  bool _initialized = false;
  /// Until this session's set-up has completed, which may be after the first session's.
  bool _setupPending = false;
  // Set-up needs both this and _campaignsReady; they arrive by separate callbacks, in either
  // order, and Setup clears both.
  bool _userIdentified = false;
  bool _campaignsReady = false;
  // Set from a button press until its link calls back; a dismissal in between is ignored.
  bool _deepLinkClicked = false;
  // Stays true once a set-up has completed, across later sessions, so pushes run at once from then
  // on.
  bool _initialPushProcessFinished = false;
  std::string _currentSubscreen;
  // Triggers per event name in this session, refused ones included.
  std::map<std::string, int> _triggerCounts;
  std::deque<SwrveMessagingEvent> _queue;
  // Tells whether Dispatch is still running, so that a trigger starts it only when the queue has
  // no reader.
  RoutineHandle _dispatcher;
  Subscription _subscreenChanges;
  // Declared last and so destroyed first, while the members that its guarded callbacks use still
  // exist.
  Lifetime _lifetime;

public:
  void Inject(Container& container);
};

/// Sets the service up for the player who has just logged in.
class SetupMessagingServiceTask final : public TimedAbstractTask, public IAbortable {
public:
  SetupMessagingServiceTask(IMessagingService& messaging, IAuthenticationService& authentication)
      : _messaging(messaging), _authentication(authentication) {}

  void Execute() override;
  void Abort() override;

protected:
  void Complete() override;

private:
  IMessagingService& _messaging;
  IAuthenticationService& _authentication;
  // Lets Abort tell a task that waits for the service from one that has nothing to wait for.
  bool _setupStarted = false;
  // Read when set-up ends: the task then invalidates the session and completes after that.
  bool _aborted = false;
};

class InvalidateMessagingSessionTask final : public TimedAbstractTask {
public:
  explicit InvalidateMessagingSessionTask(IMessagingService& messaging) : _messaging(messaging) {}

  void Execute() override;

private:
  IMessagingService& _messaging;
};

/// Completes when its event is done with, which may be when the player has closed its message.
class InAppTriggerEventTask final : public TimedAbstractTask {
public:
  InAppTriggerEventTask(std::string trigger, TriggerExecutionLocation location, TriggerEventExecution mode,
                        int modeValue, IMessagingService& messaging)
      : _messaging(messaging), _trigger(std::move(trigger)), _location(location), _mode(mode), _modeValue(modeValue) {}
  // Any screen and no counting rule: the 0 has no effect, as Always accepts every count.
  InAppTriggerEventTask(std::string trigger, IMessagingService& messaging)
      : InAppTriggerEventTask(std::move(trigger), TriggerExecutionLocation::Any, TriggerEventExecution::Always, 0,
                              messaging) {}

  void Execute() override;

private:
  IMessagingService& _messaging;
  std::string _trigger;
  TriggerExecutionLocation _location;
  TriggerEventExecution _mode;
  int _modeValue;
};

struct MessagingServiceInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
