// Binds the backend's environment, the request runner and the judge of results.
//
// The settings' block "backend" names the environment. Where it holds blocks "integration", "qa" or "production", the
// selected one of them is laid over it.
#pragma once

#include "dorrix/core/DorrixEnvironment.h"
#include "dorrix/core/DorrixOptions.h"
#include "platform/runtime/EnumNames.h"

namespace vorlix {

class Container;

/// `Auto` is production.
enum class Enviroment { Auto, Integration, QA, Production };
constexpr auto NamesOf(Enviroment) {
  return std::array{"Auto", "Integration", "QA", "Production"};
}

/// One environment with the options for requests to it.
struct SerializedEnvironment {
  dorrix::DorrixEnvironment Environment;
  dorrix::DorrixOptions Options;

  /// The options' keys are "debug", "timeOutMs", "maxRetries", "retryIntervalSeconds" and "retryableHttpCodes".
  static SerializedEnvironment Read(const Settings& settings, Enviroment selected);
};

struct BackendInstaller {
  /// The setting "backend.environment" overrides it.
  Enviroment SelectedEnviroment = Enviroment::Auto;

  /// Binds DorrixEnvironment, DorrixOptions, DorrixRequestRunner, DorrixContext, DORRIXTools, DorrixUtil and
  /// DorrixUserData.
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
