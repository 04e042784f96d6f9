// Scratch cards. Dealing one takes a ticket and settles its outcome; it is dealt again until it has been claimed.
#pragma once

#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class ScratcherService {
public:
  ScratcherService(const Field& seed, Database& database, Wallets& wallets, IRandom& random);

  std::vector<Route> Routes();

private:
  struct Chance {
    std::int64_t Value = 0;
    int Weight = 0;

    static Chance Read(const Field& field);
  };

  Json Next(const ApiCall& call);
  Json Claim(const ApiCall& call);

  Json Deal(bool isFree);
  std::int64_t Draw(const std::vector<Chance>& chances);
  /// Shows the prize three times on a winning card and twice on a losing one, and no other amount more than once.
  std::vector<std::int64_t> Print(std::int64_t prize, bool wins);

  std::int64_t _winPercent;
  std::vector<Chance> _prizes;
  std::vector<Chance> _multipliers;
  Database& _database;
  Wallets& _wallets;
  IRandom& _random;
};

}  // namespace vorlix::sandbox::backend
