// Free chips once a day (UTC), and more of them for coming back day after day.
#pragma once

#include "platform/runtime/Clock.h"
#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class DailyBonusService {
public:
  DailyBonusService(const Field& seed, Database& database, Wallets& wallets, const IClock& clock);

  std::vector<Route> Routes();

private:
  Json Configuration(const ApiCall& call) const;
  /// Asking is claiming. The game asks whenever its dashboard opens, so only the day's first answer is ready.
  Json Claim(const ApiCall& call);

  std::int64_t _chips;
  /// One for each day of a streak; a longer streak starts them over.
  std::vector<double> _multipliers;
  Database& _database;
  Wallets& _wallets;
  const IClock& _clock;
};

}  // namespace vorlix::sandbox::backend
