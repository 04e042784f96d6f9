/*
 * Gets a bundle from the cache if the wanted version is there, and otherwise from the network.
 * Download first learns the version from a hash file, then tries the cached copy, then fetches.
 * Without a version the cache is neither read nor written. The outcome goes into the
 * BundleDownload that the caller owns.
 */
#include "ostrel/assets/internal/BundleDownloader.h"

#include "ostrel/logging/OrlundLog.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace vorlix {
namespace {

constexpr const char* BundleHashFileExtension = ".hash";
/// The share of the progress bar that belongs to the hash file.
constexpr float HashPhase = 0.01F;

std::string UrlOf(const BundleRequest& request) {
  return request.BaseUrl + text::PercentEncode(request.BundleId);
}

void LogFailure(std::string_view what, const BundleRequest& request, HttpCall& call, std::string_view error) {
  OrlundLog::LogError(
      "Failed to download {} '{}' from url '{}'. Error: '{}'. Progress: '{}'. Downloaded bytes: '{}'. "
      "Response code: '{}'.",
      what, request.BundleId, request.BaseUrl, error, call.Progress().Fraction, call.Progress().Bytes,
      call.Response().Status);
}

}  // namespace

BundleDownloader::BundleDownloader(Seconds hashFileTimeout, Seconds stallTimeout, IHttpClient& http,
                                   const IClock& clock, const DataFolders& folders)
    : _hashFileTimeout(hashFileTimeout),
      _stallTimeout(stallTimeout),
      _http(http),
      _clock(clock),
      _cache(folders.Cache / "bundles") {}

Routine BundleDownloader::Download(const BundleRequest& request, BundleDownload& download) {
  co_await LearnVersion(request, download);
  // A cached copy that does not decode counts as absent, and the bundle is fetched.
  if (download.Version) download.Bundle = FromCache(request.BundleId, *download.Version);
  if (download.Bundle) {
    // With a remembered version and a cached copy nothing else waits, and the requester could be
    // called back before its own request had returned.
    co_await NextFrame();
  } else {
    co_await FetchBundle(request, download);
  }
}

void BundleDownloader::CleanCache() {
  _idToBundleHash.clear();
  _cache.Clear();
  OrlundLog::LogDebug("Cleaned bundle cache: {}", _cache.Folder().string());
}

Routine BundleDownloader::LearnVersion(const BundleRequest& request, BundleDownload& download) {
  if (const auto known = _idToBundleHash.find(request.BundleId); known != _idToBundleHash.end()) {
    download.Version = known->second;
    co_return;
  }

  HttpCall call(_http, {.Url = UrlOf(request) + BundleHashFileExtension, .Timeout = _hashFileTimeout});
  for (float reported = 0; !call.IsDone(); co_await NextFrame()) {
    if (call.Progress().Fraction <= reported) continue;
    reported = call.Progress().Fraction;
    // A hash file that is half done reports 0.5 * 0.01 = 0.005.
    Call(request.Progress, reported * HashPhase);
  }
  // This is only logged: the bundle itself may still arrive, so Error stays empty.
  if (!call.Response().Succeeded()) co_return LogFailure("hash file for bundle", request, call, call.Response().Error);

  download.Version = _idToBundleHash[request.BundleId] = crypto::ToHex(crypto::Md5(call.Response().Body));
  // Read before FetchBundle can store the new version. It stays absent when the version was
  // already remembered.
  download.PreviousVersion = _cache.CachedVersion(request.BundleId);
}

Routine BundleDownloader::FetchBundle(const BundleRequest& request, BundleDownload& download) {
  HttpCall call(_http, {.Url = UrlOf(request)});
  // Starts where the hash file's share ends, so the bar never goes back: a fraction of 0.005 is
  // skipped, 0.02 is reported.
  float reported = HashPhase;
  Seconds lastProgressTime = _clock.RealTime();
  const auto report = [&](float fraction) {
    if (fraction <= reported) return;
    reported = fraction;
    // Only a rise above the last reported fraction renews the time, so a slow download goes on for
    // as long as it keeps rising.
    lastProgressTime = _clock.RealTime();
    Call(request.Progress, fraction);
  };
  for (; !call.IsDone() && _clock.RealTime() - lastProgressTime <= _stallTimeout; co_await NextFrame()) {
    report(call.Progress().Fraction);
  }

  const HttpResponse& response = call.Response();
  if (response.Succeeded()) download.Bundle = AssetBundle::Decode(response.Body);
  if (!download.Bundle) {
    download.Error = !call.IsDone() ? "Timeout" : response.Succeeded() ? "The bundle is damaged" : response.Error;
    co_return LogFailure("bundle", request, call, download.Error);
  }
  // Stored only after it has decoded, so a damaged download never reaches the cache.
  if (download.Version) _cache.Store(request.BundleId, *download.Version, response.Body);
  report(1);
}

std::optional<AssetBundle> BundleDownloader::FromCache(const std::string& bundleId, const std::string& version) const {
  const std::optional<std::string> file = _cache.Read(bundleId, version);
  return file ? AssetBundle::Decode(*file) : std::nullopt;
}

}  // namespace vorlix
