/*
 * Requests the config, then the bonus, under a spinner, and opens the popup if a bonus is ready.
 * The task completes when that popup closes, or without it when the feature is inactive, no bonus
 * is due or the player logs out. If either request fails, a dialog appears and its closing
 * completes the task.
 */
#include "modules/daily_bonus/ShowDailyBonusTask.h"

#include "modules/signals/BonusSignals.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

ShowDailyBonusTask::ShowDailyBonusTask(IDailyBonusService& service, IPopupService& popups, IScreenManager& screens)
    : _service(service), _popups(popups), _screens(screens) {}

void ShowDailyBonusTask::Execute() {
  TimedAbstractTask::Execute();
  if (!_service.IsActive()) return Complete();
  _screens.ShowSpinner();
  // A logout drops the answer; the spinner must not outlive the dashboard.
  _runSubscriptions += _bus->Subscribe<UserLogOutSignal>([this](const auto&) {
    _screens.HideSpinner();
    Complete();
  });
  // Shared by both requests, so the outer callback captures a copy for the inner call.
  const auto failed = _run.Guard([this] { OnError(); });
  _service.GetDailyBonusConfig(
      _run.Guard([this, failed] { _service.FetchDailyBonus(_run.Guard([this] { OnBonusFetched(); }), failed); }),
      failed);
}

void ShowDailyBonusTask::OnBonusFetched() {
  _screens.HideSpinner();
  const DailyBonusDataModel& bonus = *_service.DailyBonus();
  if (!bonus.Ready) return Complete();
  // Completion is handed over as the close callback, which keeps the task open while the popup is
  // up.
  _popups.ShowModalScreen("DailyBonus_popup", /*enqueue=*/true, DailyBonusParams{.Closed = Completion()});
  _bus->Fire(DailyBonusTriggeredSignal{.LoginStreak = bonus.Streak});
}

void ShowDailyBonusTask::OnError() {
  _screens.HideSpinner();
  _popups.ShowMessageDialog("Daily Bonus", "Fetch daily bonus has failed.", "OK", Completion());
}

}  // namespace vorlix
