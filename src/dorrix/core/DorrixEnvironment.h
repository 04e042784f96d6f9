// Where one deployment of the backend is, and the secrets that sign requests to it.
#pragma once

#include <string>

#include "dorrix/json/JsonModel.h"

namespace vorlix {
class Settings;
}

namespace vorlix::dorrix {

struct DorrixEnvironment {
  /// Carried along; no request uses it.
  std::string region;
  /// Stands between the endpoint and every path.
  std::string stage;
  /// Scheme and host.
  std::string endPoint;
  std::string appId;
  std::string appSecret;
  std::string userSecret;
  /// Without it, master operations are refused.
  std::string masterSecret;
  JSON_FIELDS(region, stage, endPoint, appId, appSecret, userSecret, masterSecret)

  /// This environment with whatever a block of the settings, such as "backend", says instead.
  DorrixEnvironment With(const Settings& settings, std::string_view block) const;
  DorrixEnvironment WithoutMasterSecret() const;
};

inline constexpr const char* DefaultRegion = "us-east-1";

}  // namespace vorlix::dorrix
