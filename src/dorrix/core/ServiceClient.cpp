#include "dorrix/core/ServiceClient.h"

#include <fmt/format.h>

namespace vorlix::dorrix {

DorrixEnvironment DevelopmentEnvironment(const ServiceTraits& service, const Settings& settings) {
  const DorrixEnvironment fixed{.region = DefaultRegion, .stage = service.DefaultStage, .appId = service.DefaultAppId};
  return fixed.With(settings, fmt::format("backend.development.{}", service.Name));
}

}  // namespace vorlix::dorrix
