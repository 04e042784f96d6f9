// Shows the level-up popup when the player's main progression rises.
#pragma once

#include "ostrel/balance/IBalanceService.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

/// The popup is one that the game opens of itself, so at a table it waits until the player's hand is over.
class LevelUpAnnouncer {
public:
  LevelUpAnnouncer(IProgressionsModel& progressions, const ProgressionsConfig& config, IPopupService& popups,
                   IBalanceService& balances, SignalBus& signals);

private:
  void Announce(const std::string& id, const std::vector<RewardModel>& rewards);

  IProgressionsModel& _progressions;
  const ProgressionsConfig& _config;
  IPopupService& _popups;
  IBalanceService& _balances;
  SignalBus& _signals;

  Subscription _levelUps;
  Lifetime _lifetime;
};

}  // namespace vorlix
