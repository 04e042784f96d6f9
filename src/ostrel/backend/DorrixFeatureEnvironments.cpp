#include "ostrel/backend/DorrixFeatureEnvironments.h"

namespace vorlix {
namespace {

DorrixFeatureEnvironments ReadStages(const Settings& settings, std::initializer_list<std::string> stages) {
  DorrixFeatureEnvironments all;
  for (const std::string& stage : stages) {
    const dorrix::DorrixEnvironment fixed{.region = dorrix::DefaultRegion, .stage = stage, .appId = "kst"};
    all.environments[stage] = fixed.With(settings, "backend." + stage);
  }
  return all;
}

}  // namespace

DorrixFeatureEnvironments DorrixFeatureEnvironments::Read(const Settings& settings) {
  return ReadStages(settings, {"integration", "qa", "production"});
}

DorrixFeatureEnvironments DorrixFeatureEnvironments::DefaultValue(const Settings& settings) {
  return ReadStages(settings, {"integration"});
}

const dorrix::DorrixEnvironment& DorrixFeatureEnvironments::DorrixEnvironment() const {
  return environments.at(environments.contains(Environment) ? Environment : "integration");
}

}  // namespace vorlix
