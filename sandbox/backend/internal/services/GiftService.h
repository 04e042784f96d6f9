// Gift codes. Each player may redeem each code once, typed in any letter case.
#pragma once

#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class GiftService {
public:
  GiftService(const Field& seed, Database& database, Wallets& wallets);

  std::vector<Route> Routes();

private:
  struct Gift {
    std::string Code;
    Funds Reward;

    static Gift Read(const Field& field);
  };

  Json Claim(const ApiCall& call);

  std::vector<Gift> _gifts;
  Database& _database;
  Wallets& _wallets;
};

}  // namespace vorlix::sandbox::backend
