#include "sandbox/backend/internal/services/LeaderboardService.h"

#include "platform/runtime/Text.h"

namespace vorlix::sandbox::backend {
namespace {

struct Board {
  std::string_view Name;
  /// Otherwise it keeps the best.
  bool Sums;
};

/// Ranks the chips that a player holds, whatever a client says it won: a player who has won no hand is on it too.
constexpr std::string_view ChipsBoard = "chips";

struct Interval {
  std::string_view Name;
  Period (*PeriodOf)(UtcTime);
};

constexpr std::array<Board, 3> Boards{{{"hands", true}, {"pot", false}, {"chips", false}}};
constexpr std::array<Interval, 2> Intervals{{{"weekly", Period::WeekOf}, {"now", Period::DayOf}}};

std::int64_t ReadCount(const ApiCall& call, const std::string& name) {
  const auto count = text::Parse<std::uint32_t>(call.RequiredQuery(name));
  if (!count) throw Refusal(Status::BadRequest, "The query's \"" + name + "\" must be a count");
  return *count;
}

}  // namespace

LeaderboardService::LeaderboardService(const Field& seed, Database& database, Profiles& profiles,
                                       const Wallets& wallets, const IClock& clock)
    : _database(database), _profiles(profiles), _wallets(wallets), _clock(clock) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS scores (
                        board TEXT NOT NULL,
                        interval TEXT NOT NULL,
                        start INTEGER NOT NULL,
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        score INTEGER NOT NULL,
                        PRIMARY KEY (board, interval, start, user_id));
                      CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, interval, start, score DESC, user_id);
                      CREATE TABLE IF NOT EXISTS rivals_placed (
                        interval TEXT NOT NULL,
                        start INTEGER NOT NULL,
                        PRIMARY KEY (interval, start)))");
  Transaction transaction(_database);
  // Each run places the rivals of its seed once more in every period that is asked for, so that rivals that the seed
  // gained since are on the boards of the period that is under way.
  _database.Run("DELETE FROM rivals_placed");
  for (const Field& rival : seed.UniqueBy("nickname").Items()) AddRival(rival);
  transaction.Commit();
}

std::vector<Route> LeaderboardService::Routes() {
  return {
      {"GET", "/leaderboard/v1/ranks/global-vlx/{scope}/{board}/{interval}", Mode::User, NoBody,
       std::bind_front(&LeaderboardService::Ranks, this)},
      {"POST", "/leaderboard/v1/ranks/user", Mode::User, 4_KiB, std::bind_front(&LeaderboardService::Post, this)},
  };
}

void LeaderboardService::AddRival(const Field& rival) {
  const std::string userId = "rival-" + text::ToLower(rival["nickname"].Text());
  const std::int64_t level = rival["level"].Int(1, 1000);
  Json profile = Profiles::AtLevel(level);
  for (const char* const key : {"nickname", "avatar", "avatarName", "fbPictureUrl"}) profile[key] = rival[key].Text();
  for (const auto& [key, value] : rival["stats"].Members()) {
    profile["stats"][key] = key == "bestWinningHand" ? Json(value.Text()) : Json(value.Int());
  }
  _profiles.Create(userId, _clock.UtcNow() - std::chrono::weeks{level}, profile);

  for (const Board& board : Boards) {
    _rivalScores.push_back({userId, std::string(board.Name), rival["scores"][board.Name].Int()});
  }
}

// The projection is not read: every row gets the public profile, which holds all that the game asks for.
Json LeaderboardService::Ranks(const ApiCall& call) {
  const Board& board = Require(Boards, &Board::Name, call.Path.at("board"), "leaderboard");
  const Interval& interval = Require(Intervals, &Interval::Name, call.Path.at("interval"), "period");
  const Period period = interval.PeriodOf(_clock.UtcNow());
  const std::int64_t start = ToUnixSeconds(period.Start);
  PlaceRivals(interval.Name, start);

  if (board.Name == ChipsBoard) RecordChips(call.UserId);

  // Nobody has friends here, so that scope holds the player alone. A larger page than the bound gets the bound's, and
  // no page reaches past the depth that is listed.
  const bool showsAll = call.Path.at("scope") == "all";
  const std::int64_t skip = ReadCount(call, "skip");
  const std::int64_t limit = std::min({ReadCount(call, "limit"), MaxPage, std::max<std::int64_t>(MaxDepth - skip, 0)});
  // The index of ranks gives the rows in their order, so that a page steps over its skip and reads its own rows
  // without sorting the board; each row's profile comes with it.
  const std::vector<Row> rows = showsAll
                                    ? _database.Select(R"(SELECT scores.user_id, scores.score, users.profile
                                     FROM scores JOIN users ON users.id = scores.user_id
                                     WHERE board = ? AND interval = ? AND start = ?
                                     ORDER BY score DESC, user_id LIMIT ? OFFSET ?)",
                                                       {board.Name, interval.Name, start, limit, skip})
                                    : _database.Select(R"(SELECT scores.user_id, scores.score, users.profile
                                     FROM scores JOIN users ON users.id = scores.user_id
                                     WHERE board = ? AND interval = ? AND start = ? AND user_id = ?
                                     LIMIT ? OFFSET ?)",
                                                       {board.Name, interval.Name, start, call.UserId, limit, skip});

  Json ranks = Json::array();
  for (std::int64_t position = skip + 1; const Row& row : rows) {
    const Json user{{"_id", row.Text(0)}, {"profile", Profiles::PublicOf(row.Text(2))}};
    ranks.push_back({{"position", position++}, {"score", row.Int(1)}, {"user", user}});
  }
  return {{"path", MainProgression},
          {"scope", call.Path.at("scope")},
          {"item", board.Name},
          {"when", interval.Name},
          {"currentDate", IsoDate(_clock.UtcNow())},
          {"endDate", IsoDate(period.End)},
          {"data", ranks}};
}

Json LeaderboardService::Post(const ApiCall& call) {
  for (const Field& entry : call.Body()["data"].Items()) {
    call.RequireOwn(entry["userId"].Text());
    if (entry["path"].Text() != MainProgression) entry["path"].MustBe(MainProgression);
    const Board& board = Require(Boards, &Board::Name, entry["item"].Text(), "leaderboard");
    if (board.Name == ChipsBoard) {
      RecordChips(call.UserId);
      continue;
    }
    for (const Interval& interval : Intervals) {
      _database.Run(R"(INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5)
                       ON CONFLICT DO UPDATE SET score = iif(?6, min(score + ?5, ?7), max(score, ?5)))",
                    {board.Name, interval.Name, ToUnixSeconds(interval.PeriodOf(_clock.UtcNow()).Start), call.UserId,
                     entry["score"].Int(), std::int64_t{board.Sums}, Field::MaxInt});
    }
  }
  return Json::object();
}

void LeaderboardService::PlaceRivals(std::string_view interval, std::int64_t start) {
  // The mark is undone with the rows if the request fails.
  if (!_database.Run("INSERT OR IGNORE INTO rivals_placed VALUES (?, ?)", {interval, start})) return;
  for (const RivalScore& rival : _rivalScores) {
    _database.Run("INSERT OR IGNORE INTO scores SELECT ?, ?, ?, id, ? FROM users WHERE id = ?",
                  {rival.Board, interval, start, rival.Score, rival.UserId});
  }
}

void LeaderboardService::RecordChips(const std::string& userId) {
  const std::int64_t chips = _wallets.Balance(userId, Chip);
  for (const Interval& interval : Intervals) {
    _database.Run(R"(INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET score = ?5)",
                  {std::string(ChipsBoard), interval.Name, ToUnixSeconds(interval.PeriodOf(_clock.UtcNow()).Start),
                   userId, chips});
  }
}

}  // namespace vorlix::sandbox::backend
