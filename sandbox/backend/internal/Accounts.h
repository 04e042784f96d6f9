// The backend as the match server sees it. Chips on a table stay in the store, so that they outlast a kill.
#pragma once

#include "sandbox/backend/internal/Sessions.h"
#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Route.h"
#include "sandbox/backend/internal/services/PokerService.h"
#include "sandbox/match/IAccounts.h"

namespace vorlix::sandbox::backend {

class Accounts final : public IAccounts {
public:
  /// Returns the stakes that the last run left open, and keeps a word of it for each owner.
  Accounts(Database& database, const PokerService& poker, const Sessions& sessions, Profiles& profiles,
           Wallets& wallets);

  std::vector<RingConfig> RingConfigs() override { return _poker.RingConfigs(); }
  std::vector<SitAndGoConfig> SitAndGoConfigs() override { return _poker.SitAndGoConfigs(); }

  std::optional<PlayerProfile> FindProfile(const std::string& userId) override;
  std::optional<BackendSession> FindSession(const std::string& sessionToken) override;
  bool IsSessionLive(const std::string& sessionId) override { return _sessions.IsLive(sessionId); }
  std::int64_t ChipBalance(const std::string& userId) override { return _wallets.Balance(userId, Chip); }

  bool BuyIn(const std::string& userId, const Stake& stake) override;
  void RecordHand(const std::vector<Stake>& stakes, const std::vector<PlayedHand>& players) override;
  void CashOut(const Stake& stake) override;
  void RecordSitAndGo(const std::string& userId, int position, std::int64_t prize) override;

  /// Tells a player, once, how many chips the last starts gave back from seats that were still open.
  std::vector<Route> Routes();

private:
  Json ClaimReturnedStakes(const ApiCall& call);
  void ChangeStats(const std::string& userId, const Callback<Json&>& change);

  Database& _database;
  const PokerService& _poker;
  const Sessions& _sessions;
  Profiles& _profiles;
  Wallets& _wallets;
};

}  // namespace vorlix::sandbox::backend
