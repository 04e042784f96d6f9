// Reads and changes the player's balances on the backend, and stores each answer in the model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/Callback.h"

namespace vorlix {

struct BalanceAdjustment {
  /// Absent for the default balance.
  std::optional<std::string> BalanceId;
  std::int64_t Increment = 0;
  /// Who asks, for the backend's books.
  std::string Source;
  bool FreeItems = false;
  /// Whether an expired session logs the player out in place of failing.
  bool AutoLogout = true;
};

/// An absent id means the default balance, and every callback may be absent. `onComplete` gets the amount now stored.
/// Without an `onFailure` a failure shows the reconnect dialog, and giving up there completes with -1.
class IBalanceService {
public:
  using BalanceId = std::optional<std::string>;
  using AmountCallback = Callback<std::int64_t>;

  virtual ~IBalanceService() = default;

  virtual void LoadBalanceAsync(BalanceId balanceId = {}, AmountCallback onComplete = {}, Action onFailure = {}) = 0;
  virtual void UpdateBalanceAsync(BalanceAdjustment adjustment, AmountCallback onComplete = {},
                                  Action onFailure = {}) = 0;

  /// These two need the master secret. A failed set completes with -1.
  virtual void SetBalanceAsync(BalanceId balanceId, std::int64_t balance, AmountCallback onComplete = {}) = 0;
  virtual void DeleteBalanceAsync(BalanceId balanceId = {}, Action onComplete = {}) = 0;
};

}  // namespace vorlix
