// Reading, adjusting and setting a balance. The ball-drop machine runs in the game, so a client may credit itself.
#pragma once

#include "sandbox/backend/internal/Profiles.h"
#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class BalanceService {
public:
  BalanceService(Database& database, const Profiles& profiles, Wallets& wallets);

  std::vector<Route> Routes();

private:
  Json Read(const ApiCall& call) const;
  Json Adjust(const ApiCall& call);
  Json Set(const ApiCall& call);

  Json Describe(const std::string& userId, const std::string& type) const;

  Database& _database;
  const Profiles& _profiles;
  Wallets& _wallets;
};

}  // namespace vorlix::sandbox::backend
