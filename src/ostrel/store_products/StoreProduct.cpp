#include "ostrel/store_products/StoreProduct.h"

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
  static const Json None;
  return Convert::Member(_fields.Attributes ? *_fields.Attributes : None, name);
}

}  // namespace vorlix
