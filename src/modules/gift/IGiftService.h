// Redeems gift codes, which the backend turns into a reward for whoever claims them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Callback.h"

namespace vorlix {

/// What a code gave, as the backend told it: a balance type and an amount, or an empty type when it did not say.
struct GiftReward {
  std::string BalanceType;
  std::int64_t Amount = 0;
};

class IGiftService {
public:
  virtual ~IGiftService() = default;

  /// Credits nothing on the device: the caller reloads the balance.
  virtual void Redeem(const std::string& giftCode, Callback<const GiftReward&> callback, Action errorCallback) = 0;
};

}  // namespace vorlix
