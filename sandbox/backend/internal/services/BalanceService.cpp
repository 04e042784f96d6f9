#include "sandbox/backend/internal/services/BalanceService.h"

namespace vorlix::sandbox::backend {
namespace {

const std::string& TypeOf(const ApiCall& call) {
  const std::string& type = call.Path.at("type");
  if (std::ranges::count(BalanceTypes, type) == 0) throw Refusal(Status::NotFound, "There is no such balance");
  return type;
}

}  // namespace

BalanceService::BalanceService(Database& database, const Profiles& profiles, Wallets& wallets)
    : _database(database), _profiles(profiles), _wallets(wallets) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS adjustments (
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        client_uuid TEXT NOT NULL,
                        PRIMARY KEY (user_id, client_uuid)))");
}

std::vector<Route> BalanceService::Routes() {
  constexpr std::string_view Balance = "/balance/v1/balance/dorrix/{app}/user/{user}/{type}";
  constexpr std::string_view Adjustment = "/balance/v1/balance/adjustment/dorrix/{app}/user/{user}/{type}";
  return {
      {"GET", Balance, Mode::User, std::bind_front(&BalanceService::Read, this)},
      {"POST", Adjustment, Mode::User, std::bind_front(&BalanceService::Adjust, this)},
      {"POST", Balance, Mode::Master, std::bind_front(&BalanceService::Set, this)},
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

Json BalanceService::Describe(const std::string& userId, const std::string& type) const {
  return {{"id", userId + ":" + type}, {"value", _wallets.Balance(userId, type)}, {"wholeNumber", true}};
}

}  // namespace vorlix::sandbox::backend
