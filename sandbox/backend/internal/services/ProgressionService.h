// Experience and levels. The backend credits a level's rewards itself; the answer only tells of them.
#pragma once

#include "sandbox/backend/internal/Profiles.h"
#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class ProgressionService {
public:
  /// `handExperience` is the game's rule for what a hand earns ("poker.xp" of the feature configuration). With
  /// testers' privileges, a client may contribute any amount and set its level.
  ProgressionService(const Field& seed, const Field& handExperience, Database& database, Profiles& profiles,
                     Wallets& wallets, bool testersPrivileges);

  std::vector<Route> Routes();

private:
  struct Level {
    /// The total experience at which it begins, and how much completes it.
    std::int64_t Start = 0;
    std::int64_t Size = 0;
    /// For reaching it.
    std::vector<Funds> Rewards;
  };

  struct Standing {
    std::int64_t Total = 0;
    /// A level that is lost and regained pays nothing a second time.
    std::int64_t RewardedLevel = 1;
  };

  Json Mine(const ApiCall& call) const;
  Json Contribute(const ApiCall& call);
  Json Overwrite(const ApiCall& call);

  Standing StandingOf(const std::string& userId) const;
  /// Moves the user to the new standing, and pays for every level of it that has not been rewarded.
  Json MoveTo(const std::string& userId, Standing standing);
  /// From 1.
  std::int64_t LevelAt(std::int64_t total) const;
  std::string_view ActionBetween(std::int64_t oldLevel, std::int64_t newLevel) const;
  Json Describe(std::int64_t total, std::string_view action, const Json& rewards) const;

  std::vector<Level> _levels;
  std::int64_t _mostPerHand = 0;
  bool _testersPrivileges;
  Database& _database;
  Profiles& _profiles;
  Wallets& _wallets;
};

}  // namespace vorlix::sandbox::backend
