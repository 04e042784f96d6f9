/*
 * Fills the popup from the service's last answer and turns the collect click into a chip effect
 * and signals. RegisterView opens the user flow, and Dispose closes it.
 */
#include "modules/daily_bonus/internal/DailyBonusPresenter.h"

#include "modules/signals/BonusSignals.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {
namespace {

constexpr CrashAnalyticsFlow DailyBonusFlow{"DAILY_BONUS"};

}  // namespace

void DailyBonusPresenter::RegisterView(DailyBonusView& view) {
  OrlundLog::BeginUserFlow(DailyBonusFlow);
  Presenter::RegisterView(view);
  _registered = true;
  _collect = view.CollectClicked.Subscribe([this] { OnCollectClicked(); });

  const DailyBonusDataModel bonus = _service.DailyBonus().value_or(DailyBonusDataModel{});
  const std::vector<double> multipliers =
      _service.DailyBonusConfig() ? _service.DailyBonusConfig()->DailyMultipliers.value_or(std::vector<double>())
                                  : std::vector<double>();
  view.streak = bonus.Streak;
  // Without multipliers the cycle length is 0, and the day passed is then the streak itself.
  view.SetItems(CurrentDailyBonusDay(bonus.Streak, multipliers.size()), bonus.BonusWon, multipliers);
  _bus.Fire<DailyBonusDisplayedSignal>();
}

void DailyBonusPresenter::OnCollectClicked() {
  // Cancelled first, so that a second click cannot collect or signal the reward again.
  _collect.Cancel();
  // Read before collecting, so the amount shown does not depend on what that call does to the
  // model.
  const int awarded = _service.DailyBonus() ? _service.DailyBonus()->AwardedBonus : 0;
  _service.CollectDailyBonus();
  _view->TriggerChipsFx(awarded);
  _bus.Fire<DailyBonusTapCollectSignal>();
  _bus.Fire(DailyBonusRewardSignal{.ChipsGained = awarded});
}

void DailyBonusPresenter::Dispose() {
  Presenter::Dispose();
  _collect.Cancel();
  // Clears the flag as it tests it: a repeated Dispose, or one without a registered view, ends no
  // flow and fires no signal.
  if (!std::exchange(_registered, false)) return;
  OrlundLog::EndUserFlow(DailyBonusFlow);
  _bus.Fire<DailyBonusClosedSignal>();
}

}  // namespace vorlix
