// Redeems gift codes, which the backend turns into a reward for whoever claims them.
#pragma once

#include <string>

#include "platform/runtime/Callback.h"

namespace vorlix {

class IGiftService {
public:
  virtual ~IGiftService() = default;

  /// Credits nothing on the device: the caller reloads the balance. `callback` only ever gets true.
  virtual void Redeem(const std::string& giftCode, Callback<bool> callback, Action errorCallback) = 0;
};

}  // namespace vorlix
