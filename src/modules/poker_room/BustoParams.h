// What the out-of-chips offer shows: its countdown and its texts, already formatted.
#pragma once

#include "ostrel/purchases/IInteractivePurchaseService.h"

namespace vorlix {

struct BustoParams : InteractivePurchasePopupParams {
  BustoParams(int secondsLeft, std::string message, std::string oldPrice, std::string price)
      : SecondsLeft(secondsLeft), Message(std::move(message)), OldPrice(std::move(oldPrice)), Price(std::move(price)) {}

  const int SecondsLeft;
  const std::string Message;
  const std::string OldPrice;
  const std::string Price;
  /// Asked as the offer opens, which may be a while after it was made: a reward shown before it may have filled the
  /// balance. An offer that no longer fits is withdrawn unseen, as if declined.
  std::function<bool()> StillWanted;
};

}  // namespace vorlix
