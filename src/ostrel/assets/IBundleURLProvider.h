// Says where bundles are fetched from.
#pragma once

#include <string>

namespace vorlix {

/// `Virtual` is for an editor; the game falls back to its streaming assets.
enum class BundleLoadingMode { DownloadFromRemote, FromStreamingAssets, Virtual };

/// Every address ends with "/", and a bundle's id follows it directly.
class IBundleURLProvider {
public:
  virtual ~IBundleURLProvider() = default;

  virtual std::string GetBundleURL() = 0;
  virtual std::string GetContentBundleURL() = 0;
  virtual std::string GetVersionedContentTypeURL(const std::string& contentType, const std::string& version) = 0;
};

}  // namespace vorlix
