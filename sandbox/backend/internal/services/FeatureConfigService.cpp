/*
 * Keeps a map from keys to texts in memory and serves it as a list of entries. The seed and later
 * changes both pass through Set, so they are converted alike. ForContext answers the keys listed
 * in the body; ForUser answers those in its query, or everything when there is none.
 */
#include "sandbox/backend/internal/services/FeatureConfigService.h"

#include <set>

namespace vorlix::sandbox::backend {
namespace {

Json Entry(const std::string& key, const std::string& value) {
  // The value is wrapped in an object under its own key, so the key appears three times in an
  // entry.
  return {{"_id", key}, {"key", key}, {"value", {{key, value}}}};
}

}  // namespace

FeatureConfigService::FeatureConfigService(const Field& seed) {
  for (const auto& [key, value] : seed.Members()) Set(key, value.Raw());
}

std::vector<Route> FeatureConfigService::Routes() const {
  return {
      {"POST", "/featureconfig/v2/context", Mode::App, 16_KiB,
       std::bind_front(&FeatureConfigService::ForContext, this)},
      {"GET", "/featureconfig/v2/user", Mode::User, NoBody, std::bind_front(&FeatureConfigService::ForUser, this)},
  };
}

void FeatureConfigService::Set(const std::string& key, const Json& value) {
  if (value.is_null()) {
    _values.erase(key);
  } else {
    // dump would put quotes around a text, so texts are stored as they are: "on" stays on, while
    // the boolean true becomes the text true.
    _values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
}

Json FeatureConfigService::ForContext(const ApiCall& call) const {
  return EntriesOf(call.Body()["keys"]);
}

Json FeatureConfigService::ForUser(const ApiCall& call) const {
  // The query parameter is itself JSON, a list of texts, and is parsed before use.
  if (const auto keys = call.Query("keys")) return EntriesOf(Field::Parse(*keys, "The list of keys"));
  Json entries = Json::array();
  for (const auto& [key, value] : _values) entries.push_back(Entry(key, value));
  return entries;
}

Json FeatureConfigService::EntriesOf(const Field& keys) const {
  const std::vector<std::string> listed = keys.Each(&Field::Text);
  const std::set<std::string, std::less<>> wanted(listed.begin(), listed.end());
  Json entries = Json::array();
  // Walks the stored values instead of the request, so the answer is in key order, a key listed
  // twice appears once, and an unknown key is left out without an error.
  for (const auto& [key, value] : _values) {
    if (wanted.contains(key)) entries.push_back(Entry(key, value));
  }
  return entries;
}

}  // namespace vorlix::sandbox::backend
