// Reports every rise of the chip balance to the player's statistics; the backend keeps the highest.
#pragma once

#include "dorrix/poker/DorrixPokerClient.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/balance/IBalanceModel.h"

namespace vorlix {

class PokerHighestChipStats {
public:
  PokerHighestChipStats(IBalanceModel& balances, IAuthenticationService& authentication,
                        const dorrix::DorrixContext& backend, DORRIXTools& tools);

private:
  void ComputeHighestChipBalance(std::int64_t balance);

  IAuthenticationService& _authentication;
  dorrix::DorrixPokerClient _client;
  DORRIXTools& _tools;
  Subscription _updates;
};

}  // namespace vorlix
