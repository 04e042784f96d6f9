// The switches and values that the game fetches. They are the same for every player.
#pragma once

#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class FeatureConfigService {
public:
  explicit FeatureConfigService(const Field& seed);

  std::vector<Route> Routes() const;
  /// Clients expect texts, so any other value is served as its JSON. Null removes the key.
  void Set(const std::string& key, const Json& value);

private:
  Json ForContext(const ApiCall& call) const;
  Json ForUser(const ApiCall& call) const;

  /// Those of the listed keys that have a value.
  Json EntriesOf(const Field& keys) const;

  std::map<std::string, std::string> _values;
};

}  // namespace vorlix::sandbox::backend
