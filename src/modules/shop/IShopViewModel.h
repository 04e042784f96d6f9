// The tab that the shop shows, or will show when it is next opened.
#pragma once

#include <string>

#include "platform/runtime/Event.h"

namespace vorlix {

class IShopViewModel {
public:
  virtual ~IShopViewModel() = default;

  /// Empty until it is first changed. The shop shows chips for "chip", and gold for anything else.
  virtual const std::string& BalanceType() const = 0;
  virtual void ChangeBalanceType(const std::string& newType) = 0;

  Event<const std::string&> BalaceTypeChanged;
};

}  // namespace vorlix
