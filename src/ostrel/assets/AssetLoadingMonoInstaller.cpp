/*
 * Wires up picture loading, bundle loading and sound effects for one container. LoadingMode
 * decides which IBundleURLProvider the bundle services get: one built from feature flag keys, or
 * the one for streaming assets. The remaining bindings are the same in every mode.
 */
#include "ostrel/assets/AssetLoadingMonoInstaller.h"

#include "ostrel/assets/SoundEffects.h"
#include "ostrel/assets/internal/AssetLoadingService.h"
#include "ostrel/assets/internal/BundleURLProviders.h"
#include "ostrel/assets/internal/ImageLoadingService.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

void AssetLoadingMonoInstaller::InstallBindings(Container& container) const {
  container.Bind<ImageLoadingService>().As<IImageLoadingService>();
  // Binds the mode as configured: in Virtual mode this value stays Virtual, although the provider
  // is the streaming one.
  container.BindValue(LoadingMode);

  if (LoadingMode == BundleLoadingMode::Virtual) {
    OrlundLog::LogWarning("Attempted to enter Virtual mode while on device. Falling back to Streaming Assets.");
  }
  if (LoadingMode == BundleLoadingMode::DownloadFromRemote) {
    // Both keys are strings, so the compiler would not notice a swap; the bundle key goes first,
    // the content key second.
    const RemoteBundleURLProvider::FeatureConfigKeys keys{DORRIXBundleURLFeatureFlagKey,
                                                          DORRIXContentBundleURLFeatureFlagKey};
    container.Bind<RemoteBundleURLProvider>(keys).As<IBundleURLProvider>();
  } else {
    container.Bind<StreamingAssetsBundleURLProvider>().As<IBundleURLProvider>();
  }

  container.Bind<Instantiator>();
  // The hash file's timeout precedes the one for assets, and both whole numbers are taken as
  // seconds.
  container.Bind<BundleDownloader>(Seconds(HashFileDownloadTimeoutInSeconds), Seconds(AssetsDownloadTimeoutInSeconds));
  container.Bind<AssetLoadingService>().As<IAssetLoadingService>();
  container.Bind<SoundEffects>();
}

}  // namespace vorlix
