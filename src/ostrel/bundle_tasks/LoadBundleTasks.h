// The tasks that load a bundle. They differ in what the player sees when its download fails.
#pragma once

#include "ostrel/feature_config/Feature.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

class IAssetLoadingService;
class IBadNetworkService;
class IInfoLoadingService;
class IPopupService;

struct LoadBundleDuringInfoScreenTaskException : HandledException {
  LoadBundleDuringInfoScreenTaskException(const std::string& bundleId, const std::string& error)
      : HandledException("LoadBundleDuringInfoScreenTaskException:" + bundleId + " ERROR: " + error) {}
};

struct LoadBundleWithRetryOrCancelTaskException : HandledException {
  explicit LoadBundleWithRetryOrCancelTaskException(const std::string& bundleId)
      : HandledException("LoadBundleWithRetryOrCancelTaskException:" + bundleId) {}
};

struct LoadBundleWithRetryTaskException : HandledException {
  explicit LoadBundleWithRetryTaskException(const std::string& bundleId)
      : HandledException("LoadBundleWithRetryTaskException:" + bundleId) {}
};

/// Aborted during its download, it waits for that to end and then lets the bundle go again.
class BundleRequestTask : public TimedAbstractTask, public IAbortable {
public:
  void Abort() override;

protected:
  BundleRequestTask(std::string bundleId, IAssetLoadingService& assetService)
      : _bundleId(std::move(bundleId)), _assetService(assetService) {}

  void RequestBundle();
  /// Not called for a task that has been aborted, which completes instead.
  virtual void OnError(const std::string& error) = 0;
  virtual void OnProgression(float /*downloadProgress*/) {}

  const std::string _bundleId;

private:
  void OnLoaded();
  void OnFailed(const std::string& error);

  IAssetLoadingService& _assetService;
  bool _bundleRequestedAndPending = false;
  bool _aborted = false;
};

/// Shows its progress on the loading line.
class BaseAbortableLoadBundleTask : public BundleRequestTask {
public:
  void Execute() override;

protected:
  BaseAbortableLoadBundleTask(std::string bundleId, IAssetLoadingService& assetService,
                              IInfoLoadingService& infoService)
      : BundleRequestTask(std::move(bundleId), assetService), _infoService(infoService) {}

  void Complete() override;
  void OnProgression(float downloadProgress) override;
  /// A callback that executes the task again, unless it has completed meanwhile.
  Action Retry();

private:
  IInfoLoadingService& _infoService;
};

/// Counts down on the loading screen and tries again, for as long as it takes.
class LoadBundleDuringInfoScreenTask final : public BaseAbortableLoadBundleTask {
public:
  LoadBundleDuringInfoScreenTask(std::string bundleId, IAssetLoadingService& assetService,
                                 IInfoLoadingService& infoService, IBadNetworkService& badNetworkService)
      : BaseAbortableLoadBundleTask(std::move(bundleId), assetService, infoService),
        _badNetworkService(badNetworkService) {}

private:
  void OnError(const std::string& error) override;

  IBadNetworkService& _badNetworkService;
};

/// Offers to try again, or to abort `abortOnFailure`.
class LoadBundleWithRetryOrCancelTask final : public BaseAbortableLoadBundleTask {
public:
  LoadBundleWithRetryOrCancelTask(std::string bundleId, IAbortable& abortOnFailure, IAssetLoadingService& assetService,
                                  IInfoLoadingService& infoService, IPopupService& popupService)
      : BaseAbortableLoadBundleTask(std::move(bundleId), assetService, infoService),
        _abortOnFailure(abortOnFailure),
        _popupService(popupService) {}

private:
  void OnError(const std::string& error) override;

  IAbortable& _abortOnFailure;
  IPopupService& _popupService;
};

/// Offers only to try again.
class LoadBundleWithRetryTask final : public BaseAbortableLoadBundleTask {
public:
  LoadBundleWithRetryTask(std::string bundleId, IAssetLoadingService& assetService, IInfoLoadingService& infoService,
                          IPopupService& popupService)
      : BaseAbortableLoadBundleTask(std::move(bundleId), assetService, infoService), _popupService(popupService) {}

private:
  void OnError(const std::string& error) override;

  IPopupService& _popupService;
};

/// Loads the bundle only while the feature's switch is on. The game goes on without a bundle that fails to come.
class LoadFeatureBundleTask final : public BundleRequestTask {
public:
  LoadFeatureBundleTask(std::string bundleId, FeatureConfig feature, IAssetLoadingService& assetService,
                        IFeatureConfigModel& featureConfig)
      : BundleRequestTask(std::move(bundleId), assetService),
        _featureName(std::move(feature.Name)),
        _featureConfig(featureConfig) {}

  void Execute() override;

private:
  void OnError(const std::string& /*error*/) override { Complete(); }

  std::string _featureName;
  IFeatureConfigModel& _featureConfig;
};

}  // namespace vorlix
