/*
 * Builds the folder addresses to which bundle ids are appended. FolderUrl guarantees the closing
 * slash, and the shared base class adds type and version to the content address of the provider at
 * hand. The remote provider builds its addresses on first use, the streaming one in its
 * constructor.
 */
#include "ostrel/assets/internal/BundleURLProviders.h"

#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace vorlix {
namespace {

constexpr const char* PlatformFolder = "Android";

/// Empty segments are skipped.
std::string FolderUrl(std::string base, std::initializer_list<std::string_view> segments = {}) {
  if (!base.ends_with('/')) base += '/';
  for (const std::string_view segment : segments) {
    if (!segment.empty()) base += text::PercentEncode(segment) + '/';
  }
  return base;
}

}  // namespace

std::string BundleURLProviderBase::GetVersionedContentTypeURL(const std::string& contentType,
                                                              const std::string& version) {
  // Type event and version 7 add event/7/, and an empty version leaves event/.
  return FolderUrl(GetContentBundleURL(), {contentType, version});
}

std::string RemoteBundleURLProvider::GetBundleURL() {
  if (_filePath.empty()) {
    // Base b and version 2.1 give b/2.1/Android/. If reading the configuration throws, the field
    // stays empty and the next call tries again.
    _filePath = FolderUrl(_featureConfig.GetConfigValueString(_keys.MainBundlesURLKey),
                          {_deviceInfo.GetDeviceInfo().AppVersion, PlatformFolder});
  }
  return _filePath;
}

std::string RemoteBundleURLProvider::GetContentBundleURL() {
  if (_contentFilePath.empty()) {
    _contentFilePath = FolderUrl(_featureConfig.GetConfigValueString(_keys.ContentBundlesURLKey), {PlatformFolder});
  }
  return _contentFilePath;
}

StreamingAssetsBundleURLProvider::StreamingAssetsBundleURLProvider(const DataFolders& folders)
    : _filePath(FolderUrl("file://" + text::PercentEncode(folders.StreamingAssets.string(), "/"))) {}

}  // namespace vorlix
