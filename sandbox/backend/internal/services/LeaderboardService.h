// The boards of hands won, biggest pot and most chips, for this week and for today, with rivals to beat.
#pragma once

#include "platform/runtime/Clock.h"
#include "sandbox/backend/internal/Profiles.h"
#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Period.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class LeaderboardService {
public:
  /// Makes a user of every rival, so that their profiles can be opened.
  LeaderboardService(const Field& seed, Database& database, Profiles& profiles, const Wallets& wallets,
                     const IClock& clock);

  std::vector<Route> Routes();

  /// The most ranks that one answer holds, whatever its query asks; the game asks for 100.
  static constexpr std::int64_t MaxPage = 200;
  /// The most ranks that are listed from the top; a page past them is empty, so that no skip walks the whole board.
  static constexpr std::int64_t MaxDepth = 2'000;

private:
  struct RivalScore {
    std::string UserId;
    std::string Board;
    std::int64_t Score = 0;
  };

  Json Ranks(const ApiCall& call);
  Json Post(const ApiCall& call);

  void AddRival(const Field& rival);
  /// Puts the rivals on every board of the period, the first time that it is asked for.
  void PlaceRivals(std::string_view interval, std::int64_t start);
  /// Puts the user's chips as they hold them now on the board of most chips.
  void RecordChips(const std::string& userId);

  /// Rivals open every period with the same scores.
  std::vector<RivalScore> _rivalScores;
  Database& _database;
  Profiles& _profiles;
  const Wallets& _wallets;
  const IClock& _clock;
};

}  // namespace vorlix::sandbox::backend
