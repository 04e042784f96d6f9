// The store product of the out-of-chips offer: a chip pack with a caption and the price it used to have.
#pragma once

#include "ostrel/store_products/StoreProduct.h"

namespace vorlix {

class BustoProduct : public VirtualCurrencyProduct {
public:
  static constexpr char AttributeSetId[] = "BustoAttributes";

  using VirtualCurrencyProduct::VirtualCurrencyProduct;

  std::string Caption() const { return GetStringAttribute("caption"); }
  /// 0 when the product names none.
  double OldPrice() const { return GetDecimalAttribute("oldPrice"); }
};

}  // namespace vorlix
