// Shows the level-up popup when the player's main progression rises, at a moment when it costs the player no turn.
#pragma once

#include "modules/poker/PokerModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

/// At a table the popup waits while the player is in a hand with turns still to come, and once it is open it gives way
/// as soon as the player's turn comes: the turn timer never runs behind it.
class LevelUpAnnouncer {
public:
  LevelUpAnnouncer(IProgressionsModel& progressions, const ProgressionsConfig& config, IPopupService& popups,
                   IBalanceService& balances, SignalBus& signals, PokerModel& poker, IOrchestrator& orchestrator,
                   FrameLoop& frames);

private:
  void Announce(const std::string& id, const std::vector<RewardModel>& rewards);
  /// Shows the level-ups that have been held, unless a turn is pending; then it looks again each frame.
  void ShowWhenFree();
  bool AtTheTable() const;
  /// The player is in a hand that is still being played, and may yet have to act in it.
  bool TurnPending() const;
  bool TurnNow() const { return AtTheTable() && _poker.IsTimerActive(); }
  void GiveWayAtTurn() const;

  IProgressionsModel& _progressions;
  const ProgressionsConfig& _config;
  IPopupService& _popups;
  IBalanceService& _balances;
  SignalBus& _signals;
  PokerModel& _poker;
  IOrchestrator& _orchestrator;
  FrameLoop& _frames;

  std::vector<LevelUpPopupParams> _held;
  Event<> _giveWay;
  Subscription _levelUps;
  Subscription _turns;
  Subscription _waiting;
  Lifetime _lifetime;
};

}  // namespace vorlix
