// Binds the services that load bundles and pictures, and the player of their sounds.
#pragma once

#include "ostrel/assets/IBundleURLProvider.h"
#include "platform/runtime/Container.h"

namespace vorlix {

/// For a scene's container. The remote mode needs `IFeatureConfigModel` and `IDeviceInfoService`.
struct AssetLoadingMonoInstaller {
  BundleLoadingMode LoadingMode = BundleLoadingMode::DownloadFromRemote;
  std::string DORRIXBundleURLFeatureFlagKey = "s3BucketUrl";
  std::string DORRIXContentBundleURLFeatureFlagKey = "s3ContentBucketUrl";
  int HashFileDownloadTimeoutInSeconds = 60;
  int AssetsDownloadTimeoutInSeconds = 60;

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
