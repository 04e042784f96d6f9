// How many new accounts each machine may make: the store and the chips that each new guest brings are held for all.
#pragma once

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
  /// request's transaction: a refused request spends nothing and stores nothing.
  void Take(const std::string& machine);
  /// For tests that stand for a crowd of players on one address.
  void SetBounded(bool bounded) { _bounded = bounded; }

private:
  Database& _database;
  const IClock& _clock;
  bool _bounded = true;
};

}  // namespace vorlix::sandbox::backend
