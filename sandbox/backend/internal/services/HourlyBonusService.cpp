#include "sandbox/backend/internal/services/HourlyBonusService.h"

namespace vorlix::sandbox::backend {
namespace {

/// A claim this soon after the last is the same one again, from a client that missed the answer.
constexpr auto RepeatWindow = 2min;

}  // namespace

HourlyBonusService::HourlyBonusService(const Field& seed, Database& database, Wallets& wallets, const IClock& clock)
    : _chips(seed["chips"].Int(1, Field::MaxInt32)),
      _interval(seed["everyMinutes"].Int(1, 24 * 60)),
      _database(database),
      _wallets(wallets),
      _clock(clock) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS hourly_bonus (
                        user_id TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE, claimed INTEGER NOT NULL))");
}

std::vector<Route> HourlyBonusService::Routes() {
  return {
      {"GET", "/bonus/v1/multioptional/hourlyBonus", Mode::User, NoBody,
       std::bind_front(&HourlyBonusService::Report, this)},
      {"POST", "/bonus/v1/multioptional/claim/hourlyBonus/instantPrize", Mode::User, 4_KiB,
       std::bind_front(&HourlyBonusService::Claim, this)},
  };
}

Json HourlyBonusService::Report(const ApiCall& call) const {
  const UtcTime now = _clock.UtcNow();
  const UtcTime next = std::max(now, LastClaim(call.UserId) + _interval);
  return {{"currentTime", IsoDate(now)},
          {"nextTime", IsoDate(next)},
          {"ready", next == now},
          {"upTo", _chips},
          {"prizes", {{"instantPrize", {{"value", _chips}, {"rewardType", Chip}}}}}};
}

Json HourlyBonusService::Claim(const ApiCall& call) {
  const UtcTime now = _clock.UtcNow();
  const auto waited = now - LastClaim(call.UserId);
  if (waited >= _interval) {
    _database.Run("INSERT OR REPLACE INTO hourly_bonus VALUES (?, ?)", {call.UserId, ToUnixMilliseconds(now)});
    _wallets.Credit(call.UserId, {Chip, _chips});
  } else if (waited > RepeatWindow) {
    throw Refusal(Status::Conflict, "The bonus is not ready");
  }
  return {{"awarded", _chips}, {"type", Chip}};
}

UtcTime HourlyBonusService::LastClaim(const std::string& userId) const {
  const auto row = _database.First("SELECT claimed FROM hourly_bonus WHERE user_id = ?", {userId});
  return FromUnixMilliseconds(row ? row->Int(0) : 0);
}

}  // namespace vorlix::sandbox::backend
