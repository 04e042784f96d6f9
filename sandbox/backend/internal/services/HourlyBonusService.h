// Free chips, ready at once for a new player and then a while after each claim.
#pragma once

#include "platform/runtime/Clock.h"
#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class HourlyBonusService {
public:
  HourlyBonusService(const Field& seed, Database& database, Wallets& wallets, const IClock& clock);

  std::vector<Route> Routes();

private:
  Json Report(const ApiCall& call) const;
  Json Claim(const ApiCall& call);

  /// The dawn of time for a player who has never claimed.
  UtcTime LastClaim(const std::string& userId) const;

  std::int64_t _chips;
  std::chrono::minutes _interval;
  Database& _database;
  Wallets& _wallets;
  const IClock& _clock;
};

}  // namespace vorlix::sandbox::backend
