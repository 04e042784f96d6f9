// How many new accounts each machine may make: the store and the chips that each new guest brings are held for all.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/runtime/Clock.h"
#include "sandbox/backend/internal/core/Database.h"

namespace vorlix::sandbox::backend {

class NewAccounts {
public:
  /// A machine may make this many at once, and one more each `Refill` after that; a machine that has made none for
  /// `AtOnce` times `Refill` may make `AtOnce` again.
  static constexpr int AtOnce = 5;
  static constexpr std::chrono::minutes Refill{15};

  /// The allowances live in the store, so that a restart gives no machine a fresh one.
  NewAccounts(Database& database, const IClock& clock);

  /// Takes one of the machine's allowance, or refuses the request with `ErrorCode::TooManyNewAccounts`. Inside the
  /// request's transaction: a refused request spends nothing and stores nothing. A machine that the store has refused
  /// is refused from memory until its next account is due, so that a crowd's refusals cost the store nothing.
  void Take(const std::string& machine);
  /// For tests that stand for a crowd of players on one address.
  void SetBounded(bool bounded) { _bounded = bounded; }
  /// The machines refused from memory: at most those that the store has refused within the last `Refill`.
  std::size_t RefusedMachines() const { return _refusedUntil.size(); }

private:
  [[noreturn]] static void Refuse(std::int64_t wait);
  void Forget(std::int64_t now);

  Database& _database;
  const IClock& _clock;
  bool _bounded = true;
  /// When each machine that the store refused may make its next account, in Unix seconds; and the same by time, so
  /// that each entry goes once its time has come.
  std::unordered_map<std::string, std::int64_t> _refusedUntil;
  std::multimap<std::int64_t, std::string> _byTime;
};

}  // namespace vorlix::sandbox::backend
