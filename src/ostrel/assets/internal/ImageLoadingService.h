// Downloads pictures, and keeps each in a file named after a hash of its address.
#pragma once

#include <filesystem>

#include "ostrel/assets/IImageLoadingService.h"
#include "platform/net/Http.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

struct DataFolders;

class ImageLoadingService final : public IImageLoadingService {
public:
  ImageLoadingService(IHttpClient& http, FrameLoop& loop, const DataFolders& folders);

  void DownloadImage(const std::string& url, const std::string& serviceFolder, Callback<Sprite> callback, bool caching,
                     bool cleanDownload) override;
  void DownloadImages(const std::vector<std::string>& urls, const std::string& serviceFolder,
                      Callback<const SpritesByUrl&> callback, bool caching, bool cleanDownload) override;
  void CleanCache() override;
  void CleanServiceFolder(const std::string& serviceFolder) override;

private:
  std::filesystem::path FolderOf(const std::string& serviceFolder) const;
  std::filesystem::path FileOf(const std::string& serviceFolder, std::string_view url) const;
  void PrepareCache(const std::vector<std::string>& urls, const std::string& serviceFolder, bool caching, bool clean);
  Routine Load(std::string url, std::filesystem::path file, bool caching, Callback<Sprite> report);
  /// A callback that logs how long `what` took, from now until it is called.
  Action Stopwatch(const char* what) const;

  IHttpClient& _http;
  const IClock& _clock;
  std::filesystem::path _cacheFolderPath;
  RoutineHost _routines;
};

}  // namespace vorlix
