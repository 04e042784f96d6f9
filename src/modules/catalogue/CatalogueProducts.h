// The kinds of product that this game sells. The store service picks the kind by a product's attribute set; a buyer
// gets at it with `std::dynamic_pointer_cast`.
#pragma once

#include "ostrel/store_products/StoreProduct.h"

namespace vorlix {

/// A look for the player's avatar.
class AvatarProduct final : public BaseStoreProduct {
public:
  struct Attributes {
    static constexpr char AvatarId[] = "avatarId";
    static constexpr char AvatarName[] = "avatarName";
    static constexpr char AvatarTheme[] = "avatarTheme";
    static constexpr char AvatarRank[] = "avatarRank";
  };

  explicit AvatarProduct(Fields fields) : BaseStoreProduct(std::move(fields)) {}

  std::string AvatarId() const { return GetStringAttribute(Attributes::AvatarId); }
  std::string AvatarName() const { return GetStringAttribute(Attributes::AvatarName); }
  std::string AvatarTheme() const { return GetStringAttribute(Attributes::AvatarTheme); }
  /// Its place in the looks shop.
  std::int64_t AvatarRank() const { return GetLongAttribute(Attributes::AvatarRank); }
};

/// A pack of chips or gold on one of the shop's tiles.
class ShopProduct final : public VirtualCurrencyProduct {
public:
  struct Attributes : VirtualCurrencyProduct::Attributes {
    static constexpr char IsMostPopular[] = "isMostPopular";
    static constexpr char IsBestValue[] = "isBestValue";
    static constexpr char IsRookiePack[] = "isRookiePack";
  };

  explicit ShopProduct(const VirtualCurrencyProduct& product) : VirtualCurrencyProduct(product) {}

  bool IsBestValue() const { return GetBoolAttribute(Attributes::IsBestValue); }
  bool IsMostPopular() const { return GetBoolAttribute(Attributes::IsMostPopular); }
  bool IsRookiePack() const { return GetBoolAttribute(Attributes::IsRookiePack); }
};

/// What the table offers a player who is out of chips.
class BustoProduct final : public VirtualCurrencyProduct {
public:
  static constexpr char AttributeSetId[] = "BustoAttributes";

  explicit BustoProduct(const VirtualCurrencyProduct& product) : VirtualCurrencyProduct(product) {}

  std::string Caption() const { return GetStringAttribute("caption"); }
  /// 0 when the product names none.
  double OldPrice() const { return GetDecimalAttribute("oldPrice"); }
};

}  // namespace vorlix
