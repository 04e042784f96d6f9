/*
 * Drops a bundle reference and completes within the same call; the feature's task completes with
 * its switch off too, so a sequence is not held up.
 */
#include "ostrel/bundle_tasks/UnloadBundleTasks.h"

#include "ostrel/assets/IAssetLoadingService.h"

namespace vorlix {

void UnloadBundleTask::Execute() {
  TimedAbstractTask::Execute();
  _assetService.UnloadBundle(_bundleId, _unloadAllLoadedObjects);
  Complete();
}

void UnloadFeatureBundleTask::Execute() {
  TimedAbstractTask::Execute();
  if (_featureConfig.IsOn(_featureName)) _assetService.UnloadBundle(_bundleId);
  Complete();
}

}  // namespace vorlix
