/*
 * Keeps one experience total per user and derives the level from it, using a table of levels built
 * once from the seed. Contribute and Overwrite check a request and work out a complete standing;
 * MoveTo then clamps it, credits the levels not yet rewarded, stores the row and updates the
 * profile. The total and the highest rewarded level are stored side by side, because a user can
 * drop below a level that has been paid. Mine and MoveTo both answer through Describe.
 */
#include "sandbox/backend/internal/services/ProgressionService.h"

#include <fmt/format.h>

namespace vorlix::sandbox::backend {
namespace {

// A level that pays several types of funds gives one reward for each, and the type in the id keeps
// them apart. The status is "consumed" because MoveTo has credited the funds by the time it calls
// this.
Json DescribeReward(std::int64_t level, const Funds& funds) {
  const std::string id = fmt::format("level-{}-{}", level, funds.Type);
  const Json attributes{{"balanceType", funds.Type}, {"balanceAmount", funds.Amount}};
  const Json product{{"_id", id},
                     {"name", fmt::format("Level {} reward", level)},
                     {"attributeSet", {{"_id", "VlxRewardAttributes"}, {"attributes", attributes}}}};
  return {{"rewardId", id}, {"product", product}, {"type", "automatic"}, {"status", "consumed"}};
}

}  // namespace

ProgressionService::ProgressionService(const Field& seed, const Field& handExperience, Database& database,
                                       Profiles& profiles, Wallets& wallets, bool testersPrivileges)
    // The game caps what one hand earns, bonuses and all, at "max_xp_match".
    : _mostPerHand(handExperience["max_xp_match"].Int(0, Field::MaxInt32)),
      _testersPrivileges(testersPrivileges),
      _database(database),
      _profiles(profiles),
      _wallets(wallets) {
  std::int64_t start = 0;
  for (const Field& level : seed.Items(1)) {
    // Each level begins where the one before it ends: sizes 100 and 200 give the starts 0 and 100.
    // A size of at least 1 keeps the starts strictly rising, as LevelAt's search needs, and
    // Describe's divisor above zero. The upper limit shrinks with the start, so that the end of
    // the last level still fits in 32 bits.
    _levels.push_back({start, level["size"].Int(1, Field::MaxInt32 - start), Funds::ReadByType(level["rewards"])});
    start += _levels.back().Size;
  }
  _database.Define(R"(CREATE TABLE IF NOT EXISTS experience (
                        user_id TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE,
                        total INTEGER NOT NULL,
                        rewarded_level INTEGER NOT NULL))");
}

std::vector<Route> ProgressionService::Routes() {
  return {
      {"GET", "/progression/v1/user/me", Mode::User, NoBody, std::bind_front(&ProgressionService::Mine, this)},
      {"PUT", "/progression/v1/user", Mode::User, 16_KiB, std::bind_front(&ProgressionService::Contribute, this)},
      {"PUT", "/progression/v1/user/overwrite", Mode::User, 16_KiB,
       std::bind_front(&ProgressionService::Overwrite, this)},
  };
}

Json ProgressionService::Mine(const ApiCall& call) const {
  return Describe(StandingOf(call.UserId).Total, "none", Json::array());
}

Json ProgressionService::Contribute(const ApiCall& call) {
  // A negative contribution takes experience away; the limit below concerns gains only, and MoveTo
  // stops the total at zero.
  const std::int64_t gained = call.Body()["contributions"][MainProgression].Int(-Field::MaxInt32, Field::MaxInt32);
  if (gained > _mostPerHand && !_testersPrivileges) {
    throw Refusal(Status::Forbidden, fmt::format("One hand earns at most {} experience", _mostPerHand));
  }
  Standing standing = StandingOf(call.UserId);
  // The rewarded level goes along unchanged, so MoveTo can tell which levels are still to be paid.
  standing.Total += gained;
  return MoveTo(call.UserId, standing);
}

// Only the debug panel sets a level; the game itself only contributes.
Json ProgressionService::Overwrite(const ApiCall& call) {
  if (!_testersPrivileges) throw Refusal(Status::Forbidden, "Only a tester may set a level");
  const Field body = call.Body();
  call.RequireOwn(body["userId"].Text());
  const Field forced = body["contributions"][MainProgression];
  // A level outside the table becomes the nearest one in it: 0 counts as 1, and with 50 levels 80
  // counts as 50. Levels count from 1 and the vector from 0.
  const Level& level = _levels[std::clamp<std::int64_t>(forced["level"].Int(), 1, std::ssize(_levels)) - 1];
  // Unless it is checked, an amount beyond the level's size spills into the next levels.
  const std::int64_t total =
      level.Start + forced["amount"].Int(0, forced["check"].Flag() ? level.Size - 1 : Field::MaxInt32);

  // Unlocking pays for the levels between the current one and the target; otherwise the target
  // counts as already paid. The minimum matters on the way down: a move from level 5 to 2 stores 2
  // as rewarded, so climbing again pays from level 3.
  const std::int64_t paidUpTo = body["unlockRewards"].Flag() ? LevelAt(StandingOf(call.UserId).Total) : LevelAt(total);
  return MoveTo(call.UserId, {.Total = total, .RewardedLevel = std::min(paidUpTo, LevelAt(total))});
}

ProgressionService::Standing ProgressionService::StandingOf(const std::string& userId) const {
  const auto row = _database.First("SELECT total, rewarded_level FROM experience WHERE user_id = ?", {userId});
  // Without a row the user has a total of 0 and level 1 counts as rewarded, so the first level
  // itself pays nothing.
  return row ? Standing{row->Int(0), row->Int(1)} : Standing{};
}

Json ProgressionService::MoveTo(const std::string& userId, Standing standing) {
  // The total may equal the end of the last level, which is still that level, at 100 percent.
  standing.Total = std::clamp<std::int64_t>(standing.Total, 0, _levels.back().Start + _levels.back().Size);
  // This has to be read before the row is replaced below, or the old and the new level would be
  // the same.
  const std::int64_t oldLevel = LevelAt(StandingOf(userId).Total);
  const std::int64_t newLevel = LevelAt(standing.Total);

  Json rewards = Json::array();
  // With level 2 rewarded and level 4 reached, this pays levels 3 and 4. After a fall the rewarded
  // level is the higher one, and nothing is paid.
  while (standing.RewardedLevel < newLevel) {
    const std::int64_t level = ++standing.RewardedLevel;
    for (const Funds& funds : _levels[level - 1].Rewards) {
      _wallets.Credit(userId, funds);
      rewards.push_back(DescribeReward(level, funds));
    }
  }
  _database.Run("INSERT OR REPLACE INTO experience VALUES (?, ?, ?)", {userId, standing.Total, standing.RewardedLevel});
  _profiles.Merge(userId, Profiles::AtLevel(newLevel));
  return Describe(standing.Total, ActionBetween(oldLevel, newLevel), rewards);
}

std::int64_t ProgressionService::LevelAt(std::int64_t total) const {
  // The first level that starts beyond the total has as its index the number of levels begun,
  // which is the level counted from 1. With starts 0, 100 and 300, a total of 99 gives 1 and 100
  // gives 2. A negative total would give 0, for which there is no level.
  return std::ranges::upper_bound(_levels, total, {}, &Level::Start) - _levels.begin();
}

std::string_view ProgressionService::ActionBetween(std::int64_t oldLevel, std::int64_t newLevel) const {
  if (newLevel == oldLevel) return "none";
  if (newLevel < oldLevel) return "down";
  // Reaching the last level is "done"; gaining more within it is "none".
  return newLevel == std::ssize(_levels) ? "done" : "up";
}

Json ProgressionService::Describe(std::int64_t total, std::string_view action, const Json& rewards) const {
  const std::int64_t number = LevelAt(total);
  const Level& level = _levels[number - 1];
  const std::int64_t current = total - level.Start;
  const Json progression{
      {"level", number},   {"total", total},     {"name", fmt::format("Level {}", number)},
      {"max", level.Size}, {"current", current}, {"percentage", fmt::format("{:.2f}", 100.0 * current / level.Size)},
      {"action", action},  {"rewards", rewards}};
  return {{"progressions", {{MainProgression, progression}}}};
}

}  // namespace vorlix::sandbox::backend
