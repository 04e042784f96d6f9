/*
 * Reads product attributes on demand and writes amounts as text. The getters share one lookup and
 * leave conversion to `Convert`, so a malformed value throws when it is read, not when the product
 * is built.
 */
#include "ostrel/store_products/StoreProduct.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "ostrel/utils/Convert.h"

namespace vorlix {

NativeStoreProductId::NativeStoreProductId(std::string id, std::string_view nativeStore) : Id(std::move(id)) {
  static const std::map<std::string_view, std::string_view> Stores{
      {"APP_STORE", "AppleAppStore"}, {"GOOGLE_PLAY", "GooglePlay"}, {"AMAZON", "AmazonApps"}};
  const auto store = Stores.find(nativeStore);
  if (store == Stores.end())
    throw std::out_of_range("The catalogue names an unknown store: " + std::string(nativeStore));
  NativeStore = store->second;
}

bool BaseStoreProduct::GetBoolAttribute(std::string_view name) const {
  return Convert::ToBool(Attribute(name));
}

std::int64_t BaseStoreProduct::GetLongAttribute(std::string_view name) const {
  return Convert::ToLong(Attribute(name));
}

std::string BaseStoreProduct::GetStringAttribute(std::string_view name) const {
  return Convert::ToText(Attribute(name));
}

double BaseStoreProduct::GetDecimalAttribute(std::string_view name) const {
  return Convert::ToDouble(Attribute(name));
}

const Json& BaseStoreProduct::Attribute(std::string_view name) const {
  // Lets a product without attributes read like one that lacks the name. It is static because the
  // returned reference may point into it.
  static const Json None;
  return Convert::Member(_fields.Attributes ? *_fields.Attributes : None, name);
}

std::string GroupThousands(std::int64_t amount) {
  // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
  std::string digits = std::to_string(amount < 0 ? -static_cast<std::uint64_t>(amount) : amount);
  // Goes from the right, so a new comma does not shift the next place: 1234567 takes one at 4,
  // then at 1. Three digits start at 0 and take none.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return amount < 0 ? "-" + digits : digits;
}

std::string FormatDollars(double amount, int decimals) {
  // For 1234.5 with two decimals the scale is 100, the units 123450, the whole part 1234 and the
  // rest 50. `decimals` must not be negative, as a scale below 1 would be cut to 0 and then
  // divided by.
  const double scale = std::pow(10.0, decimals);
  // Rounded once, in whole cents, so that 4.995 cannot show as "$4.100".
  const auto units = static_cast<std::int64_t>(std::llround(std::abs(amount) * scale));
  const auto whole = static_cast<std::int64_t>(units / static_cast<std::int64_t>(scale));
  std::string text = (amount < 0 ? "-$" : "$") + GroupThousands(whole);
  if (decimals > 0) {
    std::string fraction = std::to_string(units % static_cast<std::int64_t>(scale));
    // Pads on the left: 4.05 leaves a rest of 5, written "05".
    text += "." + std::string(decimals - fraction.size(), '0') + fraction;
  }
  return text;
}

}  // namespace vorlix
