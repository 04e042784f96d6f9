/*
 * Derives one environment from another, by laying settings over it or by removing the master
 * secret, and leaves the one it starts from unchanged.
 */
#include "dorrix/core/DorrixEnvironment.h"

#include <fmt/format.h>

#include "platform/storage/Settings.h"

namespace vorlix::dorrix {

DorrixEnvironment DorrixEnvironment::With(const Settings& settings, std::string_view block) const {
  const auto setting = [&](std::string_view key, const std::string& fallback) {
    // For the block "backend" the stage is looked up as "backend.stage"; a missing key keeps the
    // present value.
    return settings.GetString(fmt::format("{}.{}", block, key), fallback);
  };
  // Designated initializers have to follow the order in which the members are declared.
  return {.region = setting("region", region),
          .stage = setting("stage", stage),
          .endPoint = setting("endPoint", endPoint),
          .appId = setting("appId", appId),
          .appSecret = setting("appSecret", appSecret),
          .userSecret = setting("userSecret", userSecret),
          .masterSecret = setting("masterSecret", masterSecret)};
}

DorrixEnvironment DorrixEnvironment::WithoutMasterSecret() const {
  DorrixEnvironment environment = *this;
  environment.masterSecret.clear();
  return environment;
}

}  // namespace vorlix::dorrix
