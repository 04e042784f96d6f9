// The player's balances as the device knows them.
#pragma once

#include <cstdint>
#include <string>

#include "ostrel/utils/ServiceConfig.h"
#include "platform/runtime/Event.h"

namespace vorlix {

namespace KSTBalanceType {
inline constexpr char CHIP[] = "chip";
inline constexpr char GOLD[] = "gold";
inline constexpr char SCRATCHER[] = "scratcher";
}  // namespace KSTBalanceType

struct BalanceConfig : ServiceConfig {};

struct BalanceUpdate {
  std::string BalanceId;
  std::int64_t OldValue = 0;
  std::int64_t Value = 0;
};

/// An empty balance id means the default one. A balance that was never stored reads as 0, and logs an error.
class IBalanceModel {
public:
  virtual ~IBalanceModel() = default;

  virtual const std::string& DefaultBalanceId() const = 0;
  virtual std::int64_t GetBalance(const std::string& balanceId = {}) const = 0;
  bool HasBalance(std::int64_t amount, const std::string& balanceId = {}) const {
    return GetBalance(balanceId) >= amount;
  }
  /// Changes the amount on the device only, to mirror what the backend has already done.
  virtual void AdjustBalance(std::int64_t amount, const std::string& balanceId = {}) = 0;

  /// Both report every store, changed or not: the id, the old amount and the new one.
  Event<const std::string&, std::int64_t, std::int64_t> BalanceUpdated;
  Event<const BalanceUpdate&> BalanceUpdatedStream;
};

}  // namespace vorlix
