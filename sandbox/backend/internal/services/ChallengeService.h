// Missions: a daily and a weekly set, advanced by the hands that a client reports, and begun anew when they end.
#pragma once

#include "platform/runtime/Clock.h"
#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Period.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

struct Mission {
  std::string Key;
  std::string Description;
  /// "handsPlayed", "handsWon" or "chipsWon".
  std::string Metric;
  std::int64_t Target = 0;
  /// Rising, up to the target.
  std::vector<std::int64_t> Milestones;
  Funds Award;
};

class ChallengeService {
public:
  ChallengeService(const Field& seed, Database& database, Wallets& wallets, const IClock& clock);

  std::vector<Route> Routes();

private:
  struct MissionSet {
    std::string Name;
    Period (*PeriodOf)(UtcTime);
    std::vector<Mission> Missions;
  };

  Json Mine(const ApiCall& call) const;
  Json Contribute(const ApiCall& call);
  Json Claim(const ApiCall& call);

  /// As in "daily-2026-03-02": every run of a set has an id of its own, and so has every award in it.
  std::string CurrentId(const MissionSet& set) const;
  std::string AwardId(const MissionSet& set, const Mission& mission) const;
  Json Describe(const std::string& userId, const MissionSet& set) const;
  Json Describe(const std::string& userId, const MissionSet& set, const Mission& mission) const;

  std::vector<MissionSet> _sets;
  Database& _database;
  Wallets& _wallets;
  const IClock& _clock;
};

}  // namespace vorlix::sandbox::backend
