#include "sandbox/backend/internal/NewAccounts.h"

#include <fmt/format.h>

#include "sandbox/backend/Refusal.h"

namespace vorlix::sandbox::backend {

NewAccounts::NewAccounts(Database& database, const IClock& clock) : _database(database), _clock(clock) {
  // `full_at` is when the machine's allowance will have refilled whole; a machine whose allowance is whole has no row,
  // and the index lets each new account sweep away only the rows that have become whole.
  _database.Define(R"(CREATE TABLE IF NOT EXISTS new_account_allowances (
                        machine TEXT PRIMARY KEY,
                        full_at INTEGER NOT NULL);
                      CREATE INDEX IF NOT EXISTS new_account_allowances_by_time ON new_account_allowances (full_at))");
}

void NewAccounts::Take(const std::string& machine) {
  if (!_bounded) return;
  const std::int64_t now = ToUnixSeconds(_clock.UtcNow());
  Forget(now);
  if (const auto known = _refusedUntil.find(machine); known != _refusedUntil.end()) Refuse(known->second - now);

  const std::int64_t refill = std::chrono::seconds(Refill).count();
  _database.Run("DELETE FROM new_account_allowances WHERE full_at <= ?", {now});
  const auto row = _database.First("SELECT full_at FROM new_account_allowances WHERE machine = ?", {machine});
  const std::int64_t fullAt = std::max(now, row ? row->Int(0) : now) + refill;
  if (const std::int64_t wait = fullAt - now - AtOnce * refill; wait > 0) {
    // Nothing but this machine's own accounts changes its row, and the store refuses none of them before then.
    _refusedUntil.emplace(machine, now + wait);
    _byTime.emplace(now + wait, machine);
    Refuse(wait);
  }
  _database.Run("INSERT OR REPLACE INTO new_account_allowances VALUES (?, ?)", {machine, fullAt});
}

void NewAccounts::Refuse(std::int64_t wait) {
  throw Refusal(Status::Forbidden, ErrorCode::TooManyNewAccounts,
                fmt::format("This machine has made too many new accounts; it may make another in {} minute{}",
                            (wait + 59) / 60, wait > 60 ? "s" : ""));
}

void NewAccounts::Forget(std::int64_t now) {
  while (!_byTime.empty() && _byTime.begin()->first <= now) {
    _refusedUntil.erase(_byTime.begin()->second);
    _byTime.erase(_byTime.begin());
  }
}

}  // namespace vorlix::sandbox::backend
