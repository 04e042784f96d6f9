/*
 * Turns the shared bonus status into widget states and carries a click through claim, fresh
 * status, chip effect and dialog. RegisterView must run first, since the handlers use the view and
 * the subscriptions made there. The service fills the model before it calls back, so the callbacks
 * here take no data and read the model instead. Two fields steer a click: _isBonusAvailable
 * decides whether it claims, and _statusFetchResponse whether a refused click may quote the
 * model's prize and time.
 */
#include "modules/hourly_bonus/internal/HourlyBonusPresenter.h"

#include <cmath>

#include "modules/signals/BonusSignals.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/SignalBus.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

constexpr CrashAnalyticsFlow HourlyBonusClaim{"HOURLY_BONUS_CLAIM"};

// Keeps the fraction, so that each caller can choose how to make whole minutes of it.
double MinutesLeft(const IHourlyBonusDataModel& model) {
  return std::chrono::duration<double, std::ratio<60>>(model.TimeLeft()).count();
}

// Rounds to the nearest minute, so a status fetched just after a claim, with 59.98 minutes left,
// reads as 60 and not 59.
std::int64_t RoundedMinutesLeft(const IHourlyBonusDataModel& model) {
  return static_cast<std::int64_t>(std::nearbyint(MinutesLeft(model)));
}

}  // namespace

HourlyBonusPresenter::HourlyBonusPresenter(IScreenManager& screens, IPopupService& popups, IHourlyBonusService& service,
                                           IHourlyBonusDataModel& model, IBalanceModel& balances, SignalBus& bus)
    : _screens(screens), _popups(popups), _service(service), _model(model), _balances(balances), _bus(bus) {}

std::string HourlyBonusPresenter::NextBonusMessage(int prize, std::int64_t minutes) {
  return fmt::format("Collect your next bonus of {} FREE chips in {} minutes.", FormattingTools::FormatCoins(prize),
                     minutes);
}

void HourlyBonusPresenter::RegisterView(HourlyBonusView& view) {
  Presenter::RegisterView(view);
  // The feature switch is read once here; with it off, nothing is subscribed and clicks have no
  // effect in this presenter.
  if (view.IsFeatureActive()) {
    _subscriptions += view.CollectButtonClicked.Subscribe([this] { OnCollectButtonClicked(); });
    _subscriptions += _service.OnTimeExpired.Subscribe([this] { OnCountDownTimerExpired(); });
    SetPendingStatus();
    // This early return keeps a loaded status from being overwritten by the failure state below,
    // which is reached with the feature off or with no status loaded.
    if (_model.DataSet) return OnStatusResponseReceived();
  }
  _isBonusAvailable = false;
  SetFailureStatus();
}

void HourlyBonusPresenter::Dispose() {
  Presenter::Dispose();
}

// Shows what the model holds now, so it must run after a fetch has filled it. The timer is set in
// both cases, before the state changes.
void HourlyBonusPresenter::OnStatusResponseReceived() {
  _view->SetTimer(std::chrono::duration_cast<std::chrono::milliseconds>(_model.TimeLeft()).count());
  _isBonusAvailable = _model.Ready;
  _statusFetchResponse = Response::SUCCESS;
  if (_model.Ready) {
    // Collect is shown only on the first ready status in a row; a status that is not ready clears
    // the flag, so the next ready one shows it again.
    if (std::exchange(_wasCollectTriggerSet, true)) return;
    _view->ShowState(HourlyViewStates::Collect);
  } else {
    _view->ShowState(HourlyViewStates::Countdown);
    _wasCollectTriggerSet = false;
  }
}

// Runs when the service's timer ends. No fetch is needed, because the service has already set the
// model's Ready.
void HourlyBonusPresenter::OnCountDownTimerExpired() {
  OrlundLog::LeaveBreadcrumbTrail();
  _isBonusAvailable = true;
  _view->ShowState(HourlyViewStates::Collect);
}

// Opens a user flow that each path must close: a refused click ends it here, a successful claim in
// OnClaimResponseReceived and a failed one in OnClaimResponseError.
void HourlyBonusPresenter::OnCollectButtonClicked() {
  OrlundLog::BeginUserFlow(HourlyBonusClaim);
  OrlundLog::LeaveBreadcrumbTrail("Hourly Bonus Clicked ready: {0}", _isBonusAvailable ? "True" : "False");
  _bus.Fire<HourlyBonusEnteredSignal>();
  if (_isBonusAvailable) {
    // Cleared before the request goes out, so a second click while it is pending cannot claim
    // again.
    _isBonusAvailable = false;
    _screens.ShowSpinner();
    _service.ClaimBonus(BonusType, _lifetime.Guard([this] { OnClaimResponseReceived(); }),
                        _lifetime.Guard([this] { OnClaimResponseError(); }));
    return;
  }
  OrlundLog::EndUserFlow(HourlyBonusClaim);
  // Without a successful fetch the model's prize and time may not hold, so the click gets no
  // dialog.
  if (_statusFetchResponse != Response::SUCCESS) return;
  // The cast drops the fraction here: 12.9 minutes left reads as 12.
  _popups.ShowMessageDialog("Bonus Chips",
                            NextBonusMessage(_model.InstantPrize, static_cast<std::int64_t>(MinutesLeft(_model))));
}

// The claim's answer leaves the model untouched, so a forced fetch follows to learn the prize and
// the next time. The spinner from the click stays up until that fetch ends either way.
void HourlyBonusPresenter::OnClaimResponseReceived() {
  OrlundLog::EndUserFlow(HourlyBonusClaim);
  SetPendingStatus();
  const auto fetched = [this] {
    _screens.HideSpinner();
    // Covers the -1 that the service stores for a prize the status does not name, as well as zero.
    if (_model.InstantPrize <= 0) return OnNothingAwarded();
    // The chips count once they have landed, even if the widget has gone by then.
    _view->TriggerChipsFx([&model = _model, &balances = _balances, &bus = _bus, &popups = _popups,
                           lifetime = _lifetime.Guard([this] { OnStatusResponseReceived(); })] {
      // Captured by reference to the model, not to the presenter, so the credit, signals and
      // dialog need no living widget. Only the last step, which redraws the view, is guarded by
      // its lifetime.
      const int prize = model.InstantPrize;
      balances.AdjustBalance(prize, KSTBalanceType::CHIP);
      bus.Fire<HourlyBonusCollectedSignal>();
      bus.Fire(HourlyBonusRewardedSignal{.ChipsGained = prize});
      popups.ShowMessageDialog("You Got " + FormattingTools::FormatCoins(prize) + " Bonus Chips",
                               NextBonusMessage(prize, RoundedMinutesLeft(model)), "OK",
                               [&bus] { bus.Fire<HourlyBonusClosedSignal>(); });
      lifetime();
    });
  };
  const auto failed = [this] {
    _screens.HideSpinner();
    // The claim itself succeeded, so the button must not claim again while the new status is
    // unknown.
    _isBonusAvailable = false;
    SetFailureStatus();
  };
  _service.GetBonusStatus(true, _lifetime.Guard(fetched), _lifetime.Guard(failed));
}

void HourlyBonusPresenter::OnNothingAwarded() {
  // A status that names no instant prize gave none: no chips fly, nothing is credited and no dialog names a prize.
  _bus.Fire<HourlyBonusCollectedSignal>();
  // Listeners get the same pair of signals as after a win, with zero chips, so those waiting for
  // the end of a claim still hear of it.
  _bus.Fire(HourlyBonusRewardedSignal{.ChipsGained = 0});
  _popups.ShowMessageDialog(
      "Bonus Chips",
      fmt::format("There was no prize this time. Collect your next bonus in {} minutes.", RoundedMinutesLeft(_model)),
      "OK", [&bus = _bus] { bus.Fire<HourlyBonusClosedSignal>(); });
  // No chips are in flight to wait for, so the widget goes on to the new status at once.
  OnStatusResponseReceived();
}

void HourlyBonusPresenter::OnClaimResponseError() {
  _screens.HideSpinner();
  OrlundLog::FailUserFlow(HourlyBonusClaim);
  _popups.ShowMessageDialog("Claim Bonus", "Bonus could not be claimed. Please try again later.");
  // Gives back what the click took, so the player can try again; the view was not changed by the
  // click and needs no new state.
  _isBonusAvailable = true;
}

void HourlyBonusPresenter::SetPendingStatus() {
  _view->ShowState(HourlyViewStates::Pending);
  _statusFetchResponse = Response::PENDING;
}

void HourlyBonusPresenter::SetFailureStatus() {
  _statusFetchResponse = Response::FAILURE;
  _view->ShowState(HourlyViewStates::Unavailable);
}

}  // namespace vorlix
