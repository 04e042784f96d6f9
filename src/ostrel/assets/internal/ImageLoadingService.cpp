/*
 * Fetches pictures from the web or from a cache folder, and reports each as a sprite. Both
 * download methods refuse bad addresses, call PrepareCache, and then start one Load for each
 * remaining address. PrepareCache must come first, because Load looks at the disk to choose its
 * source. A batch collects the reports in a shared map and calls back when it is full.
 */
#include "ostrel/assets/internal/ImageLoadingService.h"

#include <set>

#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace vorlix {
namespace {

namespace fs = std::filesystem;

/// Pictures come from the web only: an address from another player must not make the game read a file of this one.
bool IsWebAddress(std::string_view url) {
  const std::string scheme = text::ToLower(UrlParts::Of(url).Scheme);
  // The slashes are needed too: for https, what follows the 5 letters must start with ://, so
  // https:picture is refused.
  return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://");
}

void RefuseAddress(const std::string& url) {
  OrlundLog::LogWarning("Failed to download image from url '{0}'. Error: '{1}'", url, "Not a web address");
}

/// FNV-1a, which is the same on every run.
std::uint32_t HashOf(std::string_view url) {
  std::uint32_t hash = 2166136261U;
  for (const unsigned char byte : url) hash = (hash ^ byte) * 16777619U;
  return hash;
}

// A failed write costs only the cached copy; the picture is still reported.
void Keep(const Sprite& picture, const fs::path& file) {
  try {
    files::Write(file, picture.Bytes());
  } catch (const std::system_error& error) {
    Console::LogWarning(error.what());
  }
}

}  // namespace

ImageLoadingService::ImageLoadingService(IHttpClient& http, FrameLoop& loop, const DataFolders& folders)
    : _http(http), _clock(loop.Clock()), _cacheFolderPath(folders.Persistent / "cache-images"), _routines(loop) {}

void ImageLoadingService::DownloadImage(const std::string& url, const std::string& serviceFolder,
                                        Callback<Sprite> callback, bool caching, bool cleanDownload) {
  if (url.empty()) return Call(callback, Sprite());
  if (!IsWebAddress(url)) {
    RefuseAddress(url);
    return Call(callback, Sprite());
  }
  PrepareCache({url}, serviceFolder, caching, cleanDownload);
  _routines.Start(Load(url, FileOf(serviceFolder, url), caching, [callback, stop = Stopwatch("Image")](Sprite picture) {
    stop();
    Call(callback, std::move(picture));
  }));
}

void ImageLoadingService::DownloadImages(const std::vector<std::string>& urls, const std::string& serviceFolder,
                                         Callback<const SpritesByUrl&> callback, bool caching, bool cleanDownload) {
  std::set<std::string> distinct(urls.begin(), urls.end());
  distinct.erase("");
  if (distinct.empty()) return Call(callback, SpritesByUrl());
  // Shared, because the loads go on after this method has returned.
  const auto pictures = std::make_shared<SpritesByUrl>();
  std::erase_if(distinct, [&](const std::string& url) {
    if (IsWebAddress(url)) return false;
    RefuseAddress(url);
    pictures->emplace(url, Sprite());
    return true;
  });
  if (distinct.empty()) return Call(callback, *pictures);
  PrepareCache({distinct.begin(), distinct.end()}, serviceFolder, caching, cleanDownload);

  // Refused addresses are already in the map. Of three addresses with one refused, the map starts
  // at 1 and the total is 3, so the second report completes it.
  const std::size_t total = pictures->size() + distinct.size();
  for (const std::string& url : distinct) {
    const auto collect = [=, stop = Stopwatch("Images")](Sprite picture) {
      pictures->emplace(url, std::move(picture));
      if (pictures->size() < total) return;
      stop();
      Call(callback, *pictures);
    };
    _routines.Start(Load(url, FileOf(serviceFolder, url), caching, collect));
  }
}

void ImageLoadingService::CleanCache() {
  fs::remove_all(_cacheFolderPath);
}

void ImageLoadingService::CleanServiceFolder(const std::string& serviceFolder) {
  std::error_code missing;
  // A folder that does not exist gives an empty range and no exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(serviceFolder), missing)) {
    if (!entry.is_directory()) fs::remove(entry);
  }
}

fs::path ImageLoadingService::FolderOf(const std::string& serviceFolder) const {
  return _cacheFolderPath / serviceFolder;
}

fs::path ImageLoadingService::FileOf(const std::string& serviceFolder, std::string_view url) const {
  // The name is the hash in plain hexadecimal, without padding or extension: 255 would give FF.
  return FolderOf(serviceFolder) / fmt::format("{:X}", HashOf(url));
}

void ImageLoadingService::PrepareCache(const std::vector<std::string>& urls, const std::string& serviceFolder,
                                       bool caching, bool clean) {
  fs::create_directories(caching ? FolderOf(serviceFolder) : _cacheFolderPath);
  const auto isCached = [&](const std::string& url) { return fs::exists(FileOf(serviceFolder, url)); };
  // One missing picture empties the folder for the whole batch: with two of three cached, all
  // three are downloaded again.
  if (clean && !std::ranges::all_of(urls, isCached)) CleanServiceFolder(serviceFolder);
}

Routine ImageLoadingService::Load(std::string url, fs::path file, bool caching, Callback<Sprite> report) {
  const bool isCached = fs::exists(file);
  // A cached copy is read through the same client, so both sources share the checks below.
  HttpCall call(_http, {.Url = isCached ? "file://" + text::PercentEncode(file.string(), "/") : url});
  co_await call.Done();

  HttpResponse& response = call.Response();
  const Sprite picture = response.Succeeded() ? Sprite::FromBytes(std::move(response.Body)) : Sprite();
  if (!picture) {
    OrlundLog::LogWarning("Failed to download image from url '{0}'. Error: '{1}'", url,
                          response.Succeeded() ? "Not a picture" : response.Error);
  }
  std::error_code ignored;
  // A cached copy that gives no picture is removed, so the next request goes to the web; this one
  // still reports an empty sprite.
  if (caching && isCached && !picture) fs::remove(file, ignored);
  if (caching && !isCached && picture) Keep(picture, file);
  // Called on success and failure alike, since a batch waits for one report from each address.
  report(picture);
}

Action ImageLoadingService::Stopwatch(const char* what) const {
  // The time runs from the creation of the action to its call. The text is kept as a pointer and
  // must outlive the action, as a literal does.
  return [&clock = _clock, what, start = _clock.RealTime()] {
    OrlundLog::LogDebug("{} downloaded in {:.0f} ms", what, (clock.RealTime() - start) / 1ms);
  };
}

}  // namespace vorlix
