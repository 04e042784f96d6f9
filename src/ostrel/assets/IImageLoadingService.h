// Downloads pictures, and keeps copies in one cache folder for each calling service.
#pragma once

#include <map>
#include <vector>

#include "platform/runtime/Callback.h"
#include "platform/scene/Sprite.h"

namespace vorlix {

/// A picture that failed to load is an empty sprite. Without `caching` nothing is written, though a cached copy is
/// still read. With `cleanDownload`, a picture that is not cached empties the service's folder first.
class IImageLoadingService {
public:
  using SpritesByUrl = std::map<std::string, Sprite>;

  virtual ~IImageLoadingService() = default;

  /// An empty address calls back at once.
  virtual void DownloadImage(const std::string& url, const std::string& serviceFolder, Callback<Sprite> callback,
                             bool caching, bool cleanDownload) = 0;
  /// Calls back once, with an entry for each distinct address that is not empty.
  virtual void DownloadImages(const std::vector<std::string>& urls, const std::string& serviceFolder,
                              Callback<const SpritesByUrl&> callback, bool caching, bool cleanDownload) = 0;

  virtual void CleanCache() = 0;
  virtual void CleanServiceFolder(const std::string& serviceFolder) = 0;
};

}  // namespace vorlix
