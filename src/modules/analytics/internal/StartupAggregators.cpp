/*
 * Turns start-up, login, legal and task signals from the bus into analytics events, each named by
 * a category, a group and sometimes an action. Handlers build their datapoints when the signal
 * fires, joining the shared general datapoints with a few of their own. The start-up aggregator
 * remembers the latest login attempt, so that the success, failure and completion events can
 * repeat it. The engineering aggregator reports tasks with the orchestrator's state until start-up
 * completes, and purchase set-up failures at any time.
 */
#include "modules/analytics/internal/Aggregators.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/signals/LegalSignals.h"
#include "ostrel/signals/LoginSignals.h"
#include "ostrel/signals/StartupSignals.h"

namespace vorlix {
namespace {

constexpr char Startup[] = "STARTUP";
constexpr char Engineering[] = "ENGINEERING";

}  // namespace

StartupAnalyticsAggregator::StartupAnalyticsAggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general,
                                                       IAnalyticsService& analytics, const IClock& clock)
    : Aggregator(bus, general, analytics, clock) {
  // The screens and buttons of start-up, each named by its "ui_element".
  const auto general_ = [this](const char* uiElement) {
    // The handler ignores what the signal holds, so one shape serves signals of different types.
    // It keeps `uiElement` as a bare pointer, so the text must outlive the subscription, as the
    // string literals below do.
    return [this, uiElement](const auto&) {
      return Concat({_generalDataAggregator.GetGeneralDatapoints(), {{"ui_element", uiElement}}});
    };
  };
  const EventName screenOpen{Startup, "SCREEN", "OPEN"};
  const EventName buttonClick{Startup, "BUTTON", "CLICK"};
  On<GDPRPopupOpenedSignal>(screenOpen, general_("gdpr"));
  On<GDPRConsentAcceptedSignal>(buttonClick, general_("gdpr_consent"));
  On<LoginScreenOpenedSignal>(screenOpen, general_("login"));
  On<LoginFacebookSelectedSignal>(buttonClick, general_("fb_login"));
  On<LoginGuestSelectedSignal>(buttonClick, general_("guest_login"));
  On<ToSPopupOpenedSignal>(screenOpen, general_("tos"));
  On<ToSConsentAcceptedSignal>(buttonClick, general_("tos_concent"));

  On<AppStartedSignal>({Startup, "BEGIN"}, [this](const AppStartedSignal& signal) {
    return Concat(
        {_generalDataAggregator.GetGeneralDatapoints(),
         {{"load_ms", MillisecondsSinceStart()}, {"from_where", AnalyticDataUtils::Optional(signal.FromWhere)}}});
  });
  // Here `load_ms` is the duration the signal brings, not the time since the start as in the begin
  // and complete events.
  On<BundlesDownloadedSignal>({Startup, "ASSETDOWNLOAD"}, [this](const BundlesDownloadedSignal& signal) {
    return Concat({_generalDataAggregator.GetGeneralDatapoints(), {{"load_ms", signal.DownloadDurationMs}}});
  });
  On<LoginBeginsSignal>({Startup, "LOGIN", "BEGIN"}, [this](const LoginBeginsSignal& signal) {
    // The attempt is stored before `LoginDatapoints()` reads it, so the begin event already
    // describes the new attempt. An automatic login followed by a manual one therefore reports
    // `autologin` 1 and then 0.
    _lastWasAutologin = signal.AutoLogin;
    // Kept in the shared aggregator, because the login type is one of the general datapoints and
    // not one that `LoginDatapoints()` adds.
    _generalDataAggregator.LastLoginType = signal.LoginType;
    _lastWasFbUpgrade = signal.FbUpgrade;
    return LoginDatapoints();
  });
  On<LoginSuccessSignal>({Startup, "LOGIN", "SUCCESS"}, [this](const auto&) { return LoginDatapoints(); });
  On<LoginFailedSignal>({Startup, "LOGIN", "FAIL"}, [this](const LoginFailedSignal& signal) {
    return Concat({LoginDatapoints(), {{"error", signal.Error}}});
  });
  On<LegalValidationCompleteSignal>({Startup, "LEGAL", "SUCCESS"}, [this](const LegalValidationCompleteSignal& signal) {
    return Concat({_generalDataAggregator.GetGeneralDatapoints(), {{"ui_element", signal.DocumentIds}}});
  });
  On<StartupCompletesSignal>({Startup, "COMPLETE"}, [this](const StartupCompletesSignal& signal) {
    return Concat(
        {LoginDatapoints(), {{"load_ms", MillisecondsSinceStart()}, {"ui_element", signal.DestinationScreen}}});
  });
}

// Puts the two login flags, written as 1 or 0, ahead of the general datapoints; the merge keeps
// that order.
AnalyticData StartupAnalyticsAggregator::LoginDatapoints() const {
  return Concat({{{"autologin", _lastWasAutologin ? 1 : 0}, {"fb_upgrade", _lastWasFbUpgrade ? 1 : 0}},
                 _generalDataAggregator.GetGeneralDatapoints()});
}

EngineeringAnalyticsAggregator::EngineeringAnalyticsAggregator(SignalBus& bus, GeneralDataAnalyticsAggregator& general,
                                                               IAnalyticsService& analytics, const IClock& clock,
                                                               IOrchestrator& orchestrator)
    : Aggregator(bus, general, analytics, clock), _orchestrator(orchestrator) {
  const auto task = [this](const char* subcode) {
    return [this, subcode](const auto& signal) {
      // Task handlers subscribe directly instead of through `On`, because here they must be able
      // to send nothing at all.
      if (_startupEnded) return;
      Send({Engineering, "TASK", subcode}, Concat({_generalDataAggregator.GetGeneralDatapoints(),
                                                   {{"from_where", _orchestrator.State()}, {"trigger", signal.Name}}}));
    };
  };
  _subscriptions += _bus.Subscribe<TaskStartedSignal>(task("BEGIN"));
  _subscriptions += _bus.Subscribe<TaskCompletedSignal>(task("COMPLETE"));
  On<PurchaseSetupFailedSignal>({Engineering, "PURCHASESETUP", "FAIL"},
                                [this](const PurchaseSetupFailedSignal& signal) {
                                  return Concat({_generalDataAggregator.GetGeneralDatapoints(),
                                                 {{"from_where", _orchestrator.State()}, {"error", signal.Error}}});
                                });
  // Nothing here clears the flag again, so a task that began during start-up but ends after it
  // leaves a begin event without a complete event.
  _subscriptions += _bus.Subscribe<StartupCompletesSignal>([this](const auto&) { _startupEnded = true; });
}

}  // namespace vorlix
