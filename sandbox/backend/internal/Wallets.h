// Every user's balances. None is ever negative, or too large for a client to read exactly.
#pragma once

#include <array>

#include "sandbox/backend/internal/core/Database.h"
#include "sandbox/backend/internal/core/Field.h"

namespace vorlix::sandbox::backend {

inline constexpr const char* Chip = "chip";
inline constexpr const char* Gold = "gold";
inline constexpr const char* Scratcher = "scratcher";
inline constexpr std::array<std::string_view, 3> BalanceTypes{Chip, Gold, Scratcher};

struct Funds {
  std::string Type;
  std::int64_t Amount = 0;

  /// Reads {"type": "chip", "amount": 100}.
  static Funds Read(const Field& field);
  /// Reads {"chip": 100, "gold": 2}.
  static std::vector<Funds> ReadByType(const Field& field);
  Json ToJson() const;
};

class Wallets {
public:
  explicit Wallets(Database& database);

  std::int64_t Balance(const std::string& userId, const std::string& type) const;
  void Set(const std::string& userId, const Funds& funds);
  void Credit(const std::string& userId, const Funds& funds);
  bool Covers(const std::string& userId, const Funds& funds) const;
  /// Both refuse the request when the balance is too low.
  void RequireCover(const std::string& userId, const Funds& funds) const;
  void Debit(const std::string& userId, const Funds& funds);

private:
  Database& _database;
};

}  // namespace vorlix::sandbox::backend
