// Fetches the status of the hourly bonus, claims it, and says when the next one is ready.
#pragma once

#include <string>

#include "platform/runtime/Event.h"

namespace vorlix {

class IHourlyBonusService {
public:
  virtual ~IHourlyBonusService() = default;

  /// Without `forceGet`, a status that is loaded already answers at once.
  virtual void GetBonusStatus(bool forceGet, Action callback, Action onError) = 0;
  /// `bonusType` names the prize, such as "instantPrize".
  virtual void ClaimBonus(const std::string& bonusType, Action callback, Action errorCallback) = 0;

  /// Raised on the frame on which the next bonus becomes ready.
  Event<> OnTimeExpired;
};

}  // namespace vorlix
