// The catalogue's products, as every buyer sees them. Records are shared, not copied: hold them by StoreProductPtr.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/EnumNames.h"
#include "platform/runtime/Json.h"

namespace vorlix {

struct ProductPrice {
  enum class CurrencyType { REAL, VIRTUAL };

  CurrencyType currencyType = CurrencyType::REAL;
  /// A currency's code, or the balance type that pays.
  std::string currencyCode;
  double amount = 0;
};

struct NativeStoreProductId {
  /// Takes the catalogue's name of the store; an unknown one throws `std::out_of_range`.
  NativeStoreProductId(std::string id, std::string_view nativeStore);

  std::string Id;
  /// The store as the billing kit names it.
  std::string NativeStore;
};

enum class ActionType { NONE, DISCOUNT, FIXED_AMOUNT, BONUS };
constexpr auto NamesOf(ActionType) {
  return std::array{"NONE", "DISCOUNT", "FIXED_AMOUNT", "BONUS"};
}

struct PromoData {
  std::vector<std::string> PromotionsApplied;
  /// What a badge shows, such as "2X"; the shop fills in these two.
  std::optional<std::string> Value;
  ActionType Type = ActionType::NONE;
};

/// What the product was before any promotion.
struct BaseOriginalData {
  virtual ~BaseOriginalData() = default;
};

struct VirtualCurrencyOriginalData final : BaseOriginalData {
  explicit VirtualCurrencyOriginalData(std::int64_t tokensAmount) : TokensAmount(tokensAmount) {}

  const std::int64_t TokensAmount;
};

class IStoreProduct {
public:
  virtual ~IStoreProduct() = default;

  virtual const std::string& Sku() const = 0;
  virtual const std::string& Name() const = 0;
  /// The first of the catalogue's prices. It, the promotion and the original data may be null.
  virtual const ProductPrice* Price() const = 0;
  virtual const std::vector<NativeStoreProductId>& StoreIds() const = 0;
  virtual vorlix::PromoData* PromoData() const = 0;
  virtual const BaseOriginalData* OriginalData() const = 0;

  bool HasPromo() const { return PromoData() && !PromoData()->PromotionsApplied.empty(); }
};

using StoreProductPtr = std::shared_ptr<IStoreProduct>;

/// A copy shares its source's promotion, original data and attributes.
class BaseStoreProduct : public IStoreProduct {
public:
  struct Fields {
    std::string Sku;
    std::string Name;
    std::vector<ProductPrice> Prices;
    std::vector<NativeStoreProductId> StoreIds;
    std::shared_ptr<vorlix::PromoData> Promo;
    std::shared_ptr<const BaseOriginalData> OriginalData;
    std::shared_ptr<const Json> Attributes;
  };

  const std::string& Sku() const override { return _fields.Sku; }
  const std::string& Name() const override { return _fields.Name; }
  const ProductPrice* Price() const override { return _fields.Prices.empty() ? nullptr : &_fields.Prices.front(); }
  const std::vector<NativeStoreProductId>& StoreIds() const override { return _fields.StoreIds; }
  vorlix::PromoData* PromoData() const override { return _fields.Promo.get(); }
  const BaseOriginalData* OriginalData() const override { return _fields.OriginalData.get(); }
  /// For a record of another kind that is to share this one's promotion.
  std::shared_ptr<vorlix::PromoData> SharedPromoData() const { return _fields.Promo; }

protected:
  explicit BaseStoreProduct(Fields fields) : _fields(std::move(fields)) {}

  /// An absent attribute reads as false, 0 or empty; one that does not convert throws `std::invalid_argument`.
  bool GetBoolAttribute(std::string_view name) const;
  std::int64_t GetLongAttribute(std::string_view name) const;
  std::string GetStringAttribute(std::string_view name) const;
  double GetDecimalAttribute(std::string_view name) const;

private:
  const Json& Attribute(std::string_view name) const;

  Fields _fields;
};

/// A product that grants an amount of one balance.
class VirtualCurrencyProduct : public BaseStoreProduct {
public:
  struct Attributes {
    static constexpr char BalanceAmount[] = "balanceAmount";
    static constexpr char BalanceType[] = "balanceType";
  };

  explicit VirtualCurrencyProduct(Fields fields) : BaseStoreProduct(std::move(fields)) {}

  std::int64_t BalanceAmount() const { return GetLongAttribute(Attributes::BalanceAmount); }
  std::string BalanceType() const { return GetStringAttribute(Attributes::BalanceType); }
  const VirtualCurrencyOriginalData* OriginalData() const override {
    return dynamic_cast<const VirtualCurrencyOriginalData*>(BaseStoreProduct::OriginalData());
  }
};

/// "$1,234.50" for 1234.5 with two decimals, whatever the currency: the way the game writes every price.
std::string FormatDollars(double amount, int decimals = 2);
/// "1,234,567".
std::string GroupThousands(std::int64_t amount);

class ProductsFetchFailedException : public std::runtime_error {
public:
  explicit ProductsFetchFailedException(std::exception_ptr cause)
      : std::runtime_error("Products fetch failed"), InnerException(std::move(cause)) {}

  std::exception_ptr InnerException;
};

}  // namespace vorlix
