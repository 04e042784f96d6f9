#include "sandbox/backend/internal/services/FeatureConfigService.h"

namespace vorlix::sandbox::backend {
namespace {

Json Entry(const std::string& key, const std::string& value) {
  return {{"_id", key}, {"key", key}, {"value", {{key, value}}}};
}

}  // namespace

FeatureConfigService::FeatureConfigService(const Field& seed) {
  for (const auto& [key, value] : seed.Members()) Set(key, value.Raw());
}

std::vector<Route> FeatureConfigService::Routes() const {
  return {
      {"POST", "/featureconfig/v2/context", Mode::App, std::bind_front(&FeatureConfigService::ForContext, this)},
      {"GET", "/featureconfig/v2/user", Mode::User, std::bind_front(&FeatureConfigService::ForUser, this)},
  };
}

void FeatureConfigService::Set(const std::string& key, const Json& value) {
  if (value.is_null()) {
    _values.erase(key);
  } else {
    _values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
}

Json FeatureConfigService::ForContext(const ApiCall& call) const {
  return EntriesOf(call.Body()["keys"]);
}

Json FeatureConfigService::ForUser(const ApiCall& call) const {
  if (const auto keys = call.Query("keys")) return EntriesOf(Field::Parse(*keys, "The list of keys"));
  Json entries = Json::array();
  for (const auto& [key, value] : _values) entries.push_back(Entry(key, value));
  return entries;
}

Json FeatureConfigService::EntriesOf(const Field& keys) const {
  const std::vector<std::string> wanted = keys.Each(&Field::Text);
  Json entries = Json::array();
  for (const auto& [key, value] : _values) {
    if (std::ranges::count(wanted, key) > 0) entries.push_back(Entry(key, value));
  }
  return entries;
}

}  // namespace vorlix::sandbox::backend
