#include "sandbox/backend/internal/services/BalanceService.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/MachinePrizes.h"

namespace vorlix::sandbox::backend {
namespace {

/// What the game itself credits to a balance, by its own tables.
struct CreditRule {
  std::string_view Type;
  /// The most that one adjustment adds.
  std::int64_t Largest = 0;
  /// Whether a credit only gives back what earlier adjustments charged.
  bool GivesBack = false;
};

/// The ball-drop machine's largest prize, from the prize table that the game itself pays by: in each tier, the jackpot
/// (the last prize) pays the tier's largest base prize as well.
std::int64_t LargestMachinePrize() {
  std::int64_t largest = 0;
  const Json table = Json::parse(content::MachinePrizes);
  for (const Json& tier : table.at("tiers")) {
    const auto prizes = tier.get<std::vector<std::int64_t>>();
    if (prizes.size() < 2) throw std::logic_error("A tier of the machine's prize table has no jackpot");
    largest = std::max(largest, prizes.back() + *std::ranges::max_element(prizes.begin(), prizes.end() - 1));
  }
  return largest;
}

const std::array<CreditRule, 3>& CreditRules() {
  static const std::array rules{
      CreditRule{Chip, LargestMachinePrize()},
      // A paid drop costs one gold, which the machine gives back when the ball could not be played.
      CreditRule{Gold, 1, true},
      // Tickets are spent at the scratcher's own service; the game never adjusts them.
      CreditRule{Scratcher, 0},
  };
  return rules;
}

const std::string& TypeOf(const ApiCall& call) {
  const std::string& type = call.Path.at("type");
  if (std::ranges::count(BalanceTypes, type) == 0) throw Refusal(Status::NotFound, "There is no such balance");
  return type;
}

}  // namespace

BalanceService::BalanceService(Database& database, const Profiles& profiles, Wallets& wallets, bool testersPrivileges)
    : _database(database), _profiles(profiles), _wallets(wallets), _testersPrivileges(testersPrivileges) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS adjustments (
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        client_uuid TEXT NOT NULL,
                        PRIMARY KEY (user_id, client_uuid));
                      CREATE TABLE IF NOT EXISTS charged (
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        type TEXT NOT NULL,
                        amount INTEGER NOT NULL CHECK (amount >= 0),
                        PRIMARY KEY (user_id, type)))");
}

std::vector<Route> BalanceService::Routes() {
  constexpr std::string_view Balance = "/balance/v1/balance/dorrix/{app}/user/{user}/{type}";
  constexpr std::string_view Adjustment = "/balance/v1/balance/adjustment/dorrix/{app}/user/{user}/{type}";
  return {
      {"GET", Balance, Mode::User, NoBody, std::bind_front(&BalanceService::Read, this)},
      {"POST", Adjustment, Mode::User, 4_KiB, std::bind_front(&BalanceService::Adjust, this)},
      {"POST", Balance, Mode::Master, 4_KiB, std::bind_front(&BalanceService::Set, this)},
  };
}

Json BalanceService::Read(const ApiCall& call) const {
  call.RequireOwn(call.Path.at("user"));
  return Describe(call.UserId, TypeOf(call));
}

Json BalanceService::Adjust(const ApiCall& call) {
  call.RequireOwn(call.Path.at("user"));
  const std::string& type = TypeOf(call);
  const Field body = call.Body();
  const std::int64_t change = body["value"].Int(-Field::MaxInt);
  const std::string uuid = body["clientUUID"].Text();

  if (_database.Run("INSERT OR IGNORE INTO adjustments VALUES (?, ?)", {call.UserId, uuid})) {
    Judge(call.UserId, {type, change});
    change < 0 ? _wallets.Debit(call.UserId, {type, -change}) : _wallets.Credit(call.UserId, {type, change});
  }
  // A repeat learns the balance as it is now, because the client stores what it is told.
  return {{"id", uuid},
          {"clientUUID", uuid},
          {"value", change},
          {"balanceValue", _wallets.Balance(call.UserId, type)},
          {"postAdjustmentBalance", Describe(call.UserId, type)}};
}

Json BalanceService::Set(const ApiCall& call) {
  const std::string& userId = call.Path.at("user");
  if (!_profiles.Exists(userId)) throw Refusal(Status::NotFound, "There is no such user");
  _wallets.Set(userId, {TypeOf(call), call.Body()["value"].Int()});
  return Describe(userId, TypeOf(call));
}

void BalanceService::Judge(const std::string& userId, const Funds& change) {
  const CreditRule& rule = *std::ranges::find(CreditRules(), change.Type, &CreditRule::Type);
  const auto row = rule.GivesBack ? _database.First("SELECT amount FROM charged WHERE user_id = ? AND type = ?",
                                                    {userId, change.Type})
                                  : std::nullopt;
  const std::int64_t charged = row ? row->Int(0) : 0;
  if (change.Amount > 0 && !_testersPrivileges) {
    if (rule.Largest == 0) {
      throw Refusal(Status::Forbidden, ErrorCode::AdjustmentRefused,
                    fmt::format("The game never credits the {} balance itself", change.Type));
    }
    if (change.Amount > rule.Largest) {
      throw Refusal(
          Status::Forbidden, ErrorCode::AdjustmentRefused,
          fmt::format("The game never credits more than {} to the {} balance at once", rule.Largest, change.Type));
    }
    if (rule.GivesBack && change.Amount > charged) {
      throw Refusal(Status::Forbidden, ErrorCode::AdjustmentRefused,
                    fmt::format("The game gives back only {} that it charged, and {} is left", change.Type, charged));
    }
  }
  if (rule.GivesBack) {
    _database.Run("INSERT OR REPLACE INTO charged VALUES (?, ?, ?)",
                  {userId, change.Type, std::clamp<std::int64_t>(charged - change.Amount, 0, Field::MaxInt)});
  }
}

Json BalanceService::Describe(const std::string& userId, const std::string& type) const {
  return {{"id", userId + ":" + type}, {"value", _wallets.Balance(userId, type)}, {"wholeNumber", true}};
}

}  // namespace vorlix::sandbox::backend
