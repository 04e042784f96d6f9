/*
 * Grants chips on a user's first claim of each UTC day, scaled by a multiplier that follows the
 * streak. One row per user holds the day and streak of the last claim, and Claim derives
 * everything from that row and the clock. Configuration publishes the same multipliers that Claim
 * applies.
 */
#include "sandbox/backend/internal/services/DailyBonusService.h"

#include <cmath>

namespace vorlix::sandbox::backend {

// At least one multiplier is required, because Claim divides by their number to pick one.
DailyBonusService::DailyBonusService(const Field& seed, Database& database, Wallets& wallets, const IClock& clock)
    : _chips(seed["chips"].Int(1, Field::MaxInt32)),
      _multipliers(seed["streakMultipliers"].Each(&Field::Number, 1)),
      _database(database),
      _wallets(wallets),
      _clock(clock) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS daily_bonus (
                        user_id TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE,
                        day INTEGER NOT NULL,
                        streak INTEGER NOT NULL))");
}

std::vector<Route> DailyBonusService::Routes() {
  return {
      {"GET", "/bonus/v1/configuration/dailyBonus", Mode::App, NoBody,
       std::bind_front(&DailyBonusService::Configuration, this)},
      {"POST", "/bonus/v1/simpleoption/dailyBonus", Mode::User, 4_KiB,
       std::bind_front(&DailyBonusService::Claim, this)},
  };
}

Json DailyBonusService::Configuration(const ApiCall&) const {
  return {{"_id", "dailyBonus"},
          {"key", "dailyBonus"},
          {"enabled", true},
          {"value", {{"streakCyclic", true}, {"streakMultipliers", _multipliers}}}};
}

Json DailyBonusService::Claim(const ApiCall& call) {
  // Whole days since 1970, so consecutive UTC dates differ by exactly 1, across months and years
  // too.
  const std::int64_t today = std::chrono::floor<std::chrono::days>(_clock.UtcNow()).time_since_epoch().count();
  const auto last = _database.First("SELECT day, streak FROM daily_bonus WHERE user_id = ?", {call.UserId});
  // A stored day later than today, as after the clock was set back, also counts as claimed.
  if (last && last->Int(0) >= today) return {{"ready", false}, {"bonusWon", _chips}, {"streak", last->Int(1)}};

  // A claim on day 101 after one on day 100 extends the streak; after one on day 99 it starts
  // again at 1.
  const std::int64_t streak = last && last->Int(0) == today - 1 ? last->Int(1) + 1 : 1;
  // Streaks count from 1 and indexes from 0: with three multipliers, streak 3 takes the last and
  // streak 4 the first again.
  const double multiplier = _multipliers[(streak - 1) % _multipliers.size()];
  // Halves go to the even neighbour, as they do in the amounts that the game shows.
  const std::int64_t awarded = std::llrint(multiplier * _chips);
  _database.Run("INSERT OR REPLACE INTO daily_bonus VALUES (?, ?, ?)", {call.UserId, today, streak});
  _wallets.Credit(call.UserId, {Chip, awarded});
  return {{"ready", true},           {"bonusWon", _chips}, {"awardedType", Chip},
          {"awardedBonus", awarded}, {"streak", streak},   {"streakMultiplier", multiplier}};
}

}  // namespace vorlix::sandbox::backend
