// The backend's three deployments by name. Their hosts and secrets are the settings' blocks "backend.<name>".
#pragma once

#include "dorrix/core/DorrixEnvironment.h"

namespace vorlix {

struct DorrixFeatureEnvironments {
  static constexpr std::string_view Environment = "production";

  /// "integration", "qa" and "production".
  static DorrixFeatureEnvironments Read(const Settings& settings);
  /// "integration" alone.
  static DorrixFeatureEnvironments DefaultValue(const Settings& settings);

  /// The production environment where there is one, else that of integration.
  const dorrix::DorrixEnvironment& DorrixEnvironment() const;

  dorrix::OrderedMap<dorrix::DorrixEnvironment> environments;
  JSON_FIELDS(environments)
};

}  // namespace vorlix
