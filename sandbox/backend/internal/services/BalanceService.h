// Reading, adjusting and setting a balance. The ball-drop machine runs in the game, so a client may credit itself, but
// no more than the game's own tables ever pay.
#pragma once

#include "sandbox/backend/internal/Profiles.h"
#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class BalanceService {
public:
  /// With testers' privileges, a client may credit any balance with any amount.
  BalanceService(Database& database, const Profiles& profiles, Wallets& wallets, bool testersPrivileges);

  std::vector<Route> Routes();

private:
  Json Read(const ApiCall& call) const;
  Json Adjust(const ApiCall& call);
  Json Set(const ApiCall& call);

  Json Describe(const std::string& userId, const std::string& type) const;
  /// Refuses a credit that the game never makes, and otherwise keeps count of what may still be given back.
  void Judge(const std::string& userId, const Funds& change);

  Database& _database;
  const Profiles& _profiles;
  Wallets& _wallets;
  bool _testersPrivileges;
};

}  // namespace vorlix::sandbox::backend
