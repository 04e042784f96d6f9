// Fetches bundles through the versioned cache.
#pragma once

#include "ostrel/assets/internal/AssetBundle.h"
#include "platform/bundles/BundleCache.h"
#include "platform/net/Http.h"
#include "platform/runtime/Clock.h"

namespace vorlix {

struct DataFolders;

struct BundleRequest {
  std::string BundleId;
  std::string BaseUrl;
  Callback<float> Progress;
};

struct BundleDownload {
  /// Absent when the download failed, as `Error` tells.
  std::optional<AssetBundle> Bundle;
  std::string Error;
  /// A digest of the hash file's text; absent when that file could not be had.
  std::optional<std::string> Version;
  /// What the cache held when the version was learned.
  std::optional<std::string> PreviousVersion;
};

class BundleDownloader {
public:
  /// The first limits the whole request for a hash file; the second, how long a bundle may make no progress.
  BundleDownloader(Seconds hashFileTimeout, Seconds stallTimeout, IHttpClient& http, const IClock& clock,
                   const DataFolders& folders);

  /// Takes at least one frame.
  Routine Download(const BundleRequest& request, BundleDownload& download);
  /// Also forgets the versions, so that hash files are fetched again.
  void CleanCache();

private:
  Routine LearnVersion(const BundleRequest& request, BundleDownload& download);
  Routine FetchBundle(const BundleRequest& request, BundleDownload& download);
  std::optional<AssetBundle> FromCache(const std::string& bundleId, const std::string& version) const;

  Seconds _hashFileTimeout;
  Seconds _stallTimeout;
  IHttpClient& _http;
  const IClock& _clock;
  BundleCache _cache;
  std::map<std::string, std::string> _idToBundleHash;
};

}  // namespace vorlix
