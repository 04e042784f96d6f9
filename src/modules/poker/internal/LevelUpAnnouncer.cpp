#include "modules/poker/internal/LevelUpAnnouncer.h"

#include "modules/signals/PokerSignals.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/orchestration/KSTState.h"

namespace vorlix {
namespace {

std::int64_t SumOf(std::string_view balanceType, const std::vector<RewardModel>& rewards) {
  std::int64_t sum = 0;
  for (const RewardModel& reward : rewards) {
    const auto* const product = dynamic_cast<const VlxRewardProduct*>(reward.Product.get());
    if (product && product->BalanceType() == balanceType) sum += product->BalanceAmount();
  }
  return sum;
}

}  // namespace

LevelUpAnnouncer::LevelUpAnnouncer(IProgressionsModel& progressions, const ProgressionsConfig& config,
                                   IPopupService& popups, IBalanceService& balances, SignalBus& signals,
                                   PokerModel& poker, IOrchestrator& orchestrator, FrameLoop& frames)
    : _progressions(progressions),
      _config(config),
      _popups(popups),
      _balances(balances),
      _signals(signals),
      _poker(poker),
      _orchestrator(orchestrator),
      _frames(frames) {
  _levelUps = progressions.ProgressionLevelUp.Subscribe([this](const auto&... levelUp) { Announce(levelUp...); });
  _turns = poker.StateChanged.Subscribe([this] { GiveWayAtTurn(); });
}

void LevelUpAnnouncer::Announce(const std::string& id, const std::vector<RewardModel>& rewards) {
  const Progression* const progression = _progressions.GetProgression(id);
  if (!progression || id != _config.DefaultId) return;

  const LevelUpPopupParams gained{.Level = progression->Level,
                                  .Chips = SumOf(KSTBalanceType::CHIP, rewards),
                                  .Gold = SumOf(KSTBalanceType::GOLD, rewards),
                                  .GiveWay = &_giveWay};
  _held.push_back(gained);
  ShowWhenFree();
  _signals.Fire(LevelUpSignal{.ChipsGained = gained.Chips, .GoldGained = gained.Gold});
}

void LevelUpAnnouncer::ShowWhenFree() {
  if (TurnPending()) {
    if (!_waiting) _waiting = _frames.On(Phase::LateUpdate, [this] { ShowWhenFree(); });
    return;
  }
  _waiting.Cancel();
  const auto shown = _lifetime.Guard([this] {
    _balances.LoadBalanceAsync();
    _balances.LoadBalanceAsync(KSTBalanceType::GOLD);
    GiveWayAtTurn();
  });
  for (const LevelUpPopupParams& gained : std::exchange(_held, {})) {
    _popups.ShowModalScreen("LevelUp_popup", /*enqueue=*/true, gained, shown, /*hasOwnDarkOverlay=*/true);
  }
}

bool LevelUpAnnouncer::AtTheTable() const {
  return _orchestrator.State() == KSTState::ROOM;
}

bool LevelUpAnnouncer::TurnPending() const {
  const GameStatePtr& hand = _poker.State();
  return AtTheTable() && hand && !hand->hand_has_ended && hand->playing && hand->stack > 0;
}

void LevelUpAnnouncer::GiveWayAtTurn() const {
  if (TurnNow()) _giveWay.Raise();
}

}  // namespace vorlix
