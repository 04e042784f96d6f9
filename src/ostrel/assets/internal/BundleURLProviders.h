// The two sources of bundles: the delivery network, and the files that ship with the game.
#pragma once

#include "ostrel/assets/IBundleURLProvider.h"

namespace vorlix {

class IDeviceInfoService;
class IFeatureConfigModel;
struct DataFolders;

class BundleURLProviderBase : public IBundleURLProvider {
public:
  std::string GetVersionedContentTypeURL(const std::string& contentType, const std::string& version) override;
};

/// Reads each base address from the feature configuration once; before that has been fetched, asking is an error.
class RemoteBundleURLProvider final : public BundleURLProviderBase {
public:
  struct FeatureConfigKeys {
    std::string MainBundlesURLKey;
    std::string ContentBundlesURLKey;
  };

  RemoteBundleURLProvider(FeatureConfigKeys keys, IFeatureConfigModel& featureConfig, IDeviceInfoService& deviceInfo)
      : _keys(std::move(keys)), _featureConfig(featureConfig), _deviceInfo(deviceInfo) {}

  std::string GetBundleURL() override;
  std::string GetContentBundleURL() override;

private:
  FeatureConfigKeys _keys;
  IFeatureConfigModel& _featureConfig;
  IDeviceInfoService& _deviceInfo;
  std::string _filePath;
  std::string _contentFilePath;
};

class StreamingAssetsBundleURLProvider final : public BundleURLProviderBase {
public:
  explicit StreamingAssetsBundleURLProvider(const DataFolders& folders);

  std::string GetBundleURL() override { return _filePath; }
  std::string GetContentBundleURL() override { return _filePath; }

private:
  std::string _filePath;
};

}  // namespace vorlix
