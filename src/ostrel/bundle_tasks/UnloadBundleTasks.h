// The tasks that drop a reference to a bundle. One that is not loaded is left alone.
#pragma once

#include "ostrel/feature_config/Feature.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

class IAssetLoadingService;

class UnloadBundleTask final : public TimedAbstractTask {
public:
  UnloadBundleTask(std::string bundleId, IAssetLoadingService& assetService)
      : UnloadBundleTask(std::move(bundleId), false, assetService) {}
  UnloadBundleTask(std::string bundleId, bool unloadAllLoadedObjects, IAssetLoadingService& assetService)
      : _bundleId(std::move(bundleId)), _unloadAllLoadedObjects(unloadAllLoadedObjects), _assetService(assetService) {}

  void Execute() override;

private:
  std::string _bundleId;
  bool _unloadAllLoadedObjects;
  IAssetLoadingService& _assetService;
};

/// Unloads only while the feature's switch is on.
class UnloadFeatureBundleTask final : public TimedAbstractTask {
public:
  UnloadFeatureBundleTask(std::string bundleId, FeatureConfig feature, IAssetLoadingService& assetService,
                          IFeatureConfigModel& featureConfig)
      : _bundleId(std::move(bundleId)),
        _featureName(std::move(feature.Name)),
        _assetService(assetService),
        _featureConfig(featureConfig) {}

  void Execute() override;

private:
  std::string _bundleId;
  std::string _featureName;
  IAssetLoadingService& _assetService;
  IFeatureConfigModel& _featureConfig;
};

}  // namespace vorlix
