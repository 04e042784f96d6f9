/*
 * Listens for level-ups and, for the configured default progression, adds up the chips and gold
 * among the rewards, gives the sums to a popup and fires them as a signal. It credits nothing
 * itself: balances are only reloaded, from the callback handed over with the popup. The signal
 * doesn't wait for that callback.
 */
#include "modules/poker/internal/LevelUpAnnouncer.h"

#include "modules/signals/PokerSignals.h"
#include "ostrel/balance/IBalanceModel.h"

namespace vorlix {
namespace {

std::int64_t SumOf(std::string_view balanceType, const std::vector<RewardModel>& rewards) {
  std::int64_t sum = 0;
  for (const RewardModel& reward : rewards) {
    // The cast gives null for a missing product or one of another kind, which then adds nothing.
    // Rewards of 500 chips, 200 chips and 3 gold sum to 700 for chips.
    const auto* const product = dynamic_cast<const VlxRewardProduct*>(reward.Product.get());
    if (product && product->BalanceType() == balanceType) sum += product->BalanceAmount();
  }
  return sum;
}

}  // namespace

LevelUpAnnouncer::LevelUpAnnouncer(IProgressionsModel& progressions, const ProgressionsConfig& config,
                                   IPopupService& popups, IBalanceService& balances, SignalBus& signals)
    : _progressions(progressions), _config(config), _popups(popups), _balances(balances), _signals(signals) {
  _levelUps = progressions.ProgressionLevelUp.Subscribe([this](const auto&... levelUp) { Announce(levelUp...); });
}

void LevelUpAnnouncer::Announce(const std::string& id, const std::vector<RewardModel>& rewards) {
  const Progression* const progression = _progressions.GetProgression(id);
  // The event carries no level, so it is read from the model, and an id unknown there is dropped.
  if (!progression || id != _config.DefaultId) return;

  const LevelUpPopupParams gained{.Level = progression->Level,
                                  .Chips = SumOf(KSTBalanceType::CHIP, rewards),
                                  .Gold = SumOf(KSTBalanceType::GOLD, rewards)};
  // The rewards are the backend's already; the counters follow as the popup shows them.
  const auto shown = _lifetime.Guard([this] {
    _balances.LoadBalanceAsync();
    _balances.LoadBalanceAsync(KSTBalanceType::GOLD);
  });
  _popups.ShowUnaskedNews("LevelUp_popup", gained, shown, /*hasOwnDarkOverlay=*/true);
  _signals.Fire(LevelUpSignal{.ChipsGained = gained.Chips, .GoldGained = gained.Gold});
}

}  // namespace vorlix
