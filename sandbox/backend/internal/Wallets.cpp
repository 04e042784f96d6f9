/*
 * Reads and writes each user's balances, one row per user and type. `Credit` and `Debit` read the
 * balance and hand the new total to `Set`, the one place that writes. They open no transaction, so
 * a caller that must keep them together with other writes holds one around them.
 */
#include "sandbox/backend/internal/Wallets.h"

#include <fmt/format.h>

#include "sandbox/backend/internal/core/Wire.h"

namespace vorlix::sandbox::backend {

Funds Funds::Read(const Field& field) {
  return {field["type"].OneOf(BalanceTypes), field["amount"].Int()};
}

std::vector<Funds> Funds::ReadByType(const Field& field) {
  std::vector<Funds> all;
  for (const auto& [type, amount] : field.Members()) {
    if (std::ranges::count(BalanceTypes, type) == 0) amount.MustBe("named after a balance");
    all.push_back({type, amount.Int()});
  }
  return all;
}

Json Funds::ToJson() const {
  return {{"type", Type}, {"amount", Amount}};
}

Wallets::Wallets(Database& database) : _database(database) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS balances (
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        type TEXT NOT NULL,
                        amount INTEGER NOT NULL CHECK (amount >= 0),
                        PRIMARY KEY (user_id, type)))");
}

std::int64_t Wallets::Balance(const std::string& userId, const std::string& type) const {
  const auto row = _database.First("SELECT amount FROM balances WHERE user_id = ? AND type = ?", {userId, type});
  // A balance that was never set has no row and counts as 0.
  return row ? row->Int(0) : 0;
}

void Wallets::Set(const std::string& userId, const Funds& funds) {
  // Replaces the balance and cuts it at `Field::MaxInt`; what lies above is dropped. A negative
  // amount fails the table's CHECK and throws.
  _database.Run("INSERT OR REPLACE INTO balances VALUES (?, ?, ?)",
                {userId, funds.Type, std::min(funds.Amount, Field::MaxInt)});
}

void Wallets::Credit(const std::string& userId, const Funds& funds) {
  Set(userId, {funds.Type, Balance(userId, funds.Type) + funds.Amount});
}

bool Wallets::Covers(const std::string& userId, const Funds& funds) const {
  // A negative amount is always covered, so callers rule it out first, as `Accounts::BuyIn` does.
  return Balance(userId, funds.Type) >= funds.Amount;
}

void Wallets::RequireCover(const std::string& userId, const Funds& funds) const {
  if (Covers(userId, funds)) return;
  throw Refusal(Status::PaymentRequired, fmt::format("The {} balance does not cover {}", funds.Type, funds.Amount));
}

void Wallets::Debit(const std::string& userId, const Funds& funds) {
  // Refuses with a status the client can read, before the CHECK could fail as a store error.
  RequireCover(userId, funds);
  Set(userId, {funds.Type, Balance(userId, funds.Type) - funds.Amount});
}

}  // namespace vorlix::sandbox::backend
