/*
 * Loads bundles on request, counts who holds them, and serves their assets from memory. Load
 * refuses a request, adds a reference to a loaded bundle, or queues the requester on a download.
 * RunDownload then ends in Deliver, which publishes the bundle and calls the queue back, or in
 * Fail. GetAsset goes from asset id to bundle id to loaded bundle, so a bundle must be delivered
 * and still held when its assets are asked for.
 */
#include "ostrel/assets/internal/AssetLoadingService.h"

#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace vorlix {
namespace {

Routine InNextFrame(Action action) {
  co_await NextFrame();
  action();
}

/// Ids, types and versions can come from the remote configuration, and they become parts of paths.
bool AreSafe(std::string_view bundleId, std::initializer_list<std::string_view> segments) {
  // An empty type or version passes, since the address then leaves that folder out.
  return files::IsPlainName(bundleId) &&
         std::ranges::all_of(segments, [](std::string_view name) { return name.empty() || files::IsPlainName(name); });
}

}  // namespace

AssetLoadingService::AssetLoadingService(Instantiator& instantiator, BundleDownloader& downloader,
                                         IBundleURLProvider& bundleUrlProvider, FrameLoop& loop,
                                         const DataFolders& folders, Preferences& preferences)
    : _instantiator(instantiator),
      _downloader(downloader),
      _bundleUrlProvider(bundleUrlProvider),
      _textFiles(folders.Persistent),
      _routines(loop) {
  if (!preferences.HasKey(ClearBundleCachePlaterPrefKey)) return;
  preferences.DeleteKey(ClearBundleCachePlaterPrefKey);
  preferences.Save();
  CleanBundleCache();
}

void AssetLoadingService::DownloadBundle(const std::string& bundleId, Action complete, ErrorCallback error,
                                         Callback<float> progress) {
  // The reference that LoadBundle took is dropped before the caller hears of it. A bundle that
  // someone else holds goes from 1 to 2 and back to 1; otherwise it leaves memory here.
  const auto release = [this, bundleId, complete] {
    UnloadBundle(bundleId, false);
    Call(complete);
  };
  LoadBundle(bundleId, release, std::move(error), std::move(progress));
}

void AssetLoadingService::LoadBundle(const std::string& bundleId, Action complete, ErrorCallback error,
                                     Callback<float> progress) {
  Load({bundleId, _bundleUrlProvider.GetBundleURL(), std::move(progress)}, {std::move(complete), std::move(error)});
}

void AssetLoadingService::LoadContentBundle(const std::string& contentType, const std::string& contentVersion,
                                            const std::string& bundleId, Action complete, ErrorCallback error,
                                            Callback<float> progress) {
  Load({bundleId, _bundleUrlProvider.GetVersionedContentTypeURL(contentType, contentVersion), std::move(progress)},
       {std::move(complete), std::move(error)}, {contentType, contentVersion});
}

void AssetLoadingService::Load(BundleRequest request, Requester requester,
                               std::initializer_list<std::string_view> segments) {
  if (!AreSafe(request.BundleId, segments)) {
    OrlundLog::LogError("Refused bundle '{}' from url '{}': not a plain name.", request.BundleId, request.BaseUrl);
    // The error comes a frame later, after the caller's own call has returned.
    _routines.Start(InNextFrame([error = requester.Error] { Call(error, "Invalid bundle name"); }));
  } else if (const auto loaded = _idToBundle.find(request.BundleId); loaded != _idToBundle.end()) {
    ++loaded->second.ReferenceCount;
    Call(requester.Complete);
  } else {
    // The first requester starts the download. One that joins adds only its two callbacks; its
    // address and progress callback are dropped.
    BundleLoadingOperation& operation = _bundlesInProgress[request.BundleId];
    operation.push_back(std::move(requester));
    if (operation.size() == 1) _routines.Start(RunDownload(std::move(request)));
  }
}

// The request is taken by value, so that it lives in the coroutine while the downloader refers to
// it.
Routine AssetLoadingService::RunDownload(BundleRequest request) {
  BundleDownload download;
  co_await _downloader.Download(request, download);
  if (!download.Bundle) co_return Fail(request.BundleId, download.Error);
  try {
    // Text files are written before Deliver, so they are on the disk when the completion callbacks
    // run. If writing fails, the whole load fails and the bundle is not kept.
    _textFiles.ProcessBinaryFileFromBundle(request.BundleId, download);
  } catch (const std::system_error& error) {
    OrlundLog::LogError("Failed to extract bundle '{}'. Error: '{}'.", request.BundleId, error.what());
    co_return Fail(request.BundleId, error.what());
  }
  Deliver(request.BundleId, std::move(*download.Bundle));
}

void AssetLoadingService::Deliver(const std::string& bundleId, AssetBundle bundle) {
  // Taken out before any callback runs, so a callback that asks for this bundle again finds it
  // loaded instead of joining a finished download.
  const BundleLoadingOperation operation = std::move(_bundlesInProgress.extract(bundleId).mapped());
  // The catalogue is filled on a bundle's first delivery only. If two bundles list the same id,
  // the one catalogued later wins.
  if (_processedCatalogs.insert(bundleId).second) {
    for (const auto& [assetId, asset] : bundle.Assets) _assetIdToBundleId[assetId] = bundleId;
  }
  // All references are counted up front. With three requesters the count starts at 3, so one that
  // unloads in its callback leaves 2, and the others still find the bundle.
  _idToBundle[bundleId] = {std::move(bundle), operation.size()};
  for (const Requester& requester : operation) RunIsolated([&] { Call(requester.Complete); });
}

// The queue is removed first, so a later request, even one from an error callback, starts a new
// download.
void AssetLoadingService::Fail(const std::string& bundleId, const std::string& error) {
  const BundleLoadingOperation operation = std::move(_bundlesInProgress.extract(bundleId).mapped());
  for (const Requester& requester : operation) RunIsolated([&] { Call(requester.Error, error); });
}

void AssetLoadingService::UnloadBundle(const std::string& bundleId, bool unloadAllLoadedObjects) {
  const auto loaded = _idToBundle.find(bundleId);
  if (loaded == _idToBundle.end()) return;
  // One holder asking is enough, even if the last one to unload passes false.
  const bool unloadAll = loaded->second.UnloadAllLoadedObjectsRequested |= unloadAllLoadedObjects;
  if (--loaded->second.ReferenceCount > 0) return;
  _idToBundle.erase(loaded);
  if (unloadAll) _instantiator.UnloadUnusedAssets();
}

Asset AssetLoadingService::GetAsset(std::string_view assetId) {
  const std::string id = text::ToLower(assetId);
  if (const auto listed = _assetIdToBundleId.find(id); listed != _assetIdToBundleId.end()) {
    const auto loaded = _idToBundle.find(listed->second);
    if (loaded == _idToBundle.end()) {
      throw AssetError(fmt::format("The bundle for asset id {} ({}) is not loaded", id, listed->second));
    }
    // A later version of the bundle may lack what the catalogue lists.
    const auto& assets = loaded->second.Bundle.Assets;
    if (const auto asset = assets.find(id); asset != assets.end()) return asset->second;
  }
  throw AssetError(fmt::format("Asset path for id {} is not found", id));
}

void AssetLoadingService::LoadAsset(std::string_view assetId, Callback<Asset> callback) {
  // GetAsset runs now, so a missing asset throws to the caller, and the asset held here outlasts
  // an unload before the next frame. The check of the kind in Instantiate runs later, with the
  // callback.
  _routines.Start(InNextFrame([asset = GetAsset(assetId), callback] { callback(asset); }));
}

void AssetLoadingService::InstantiatePrefab(std::string_view assetId, QQuickItem* parent, ObjectCallback ready,
                                            ObjectCallback onInstantiation) {
  _instantiator.Instantiate(As<TemplateAsset>(GetAsset(assetId), assetId).Name, parent, std::move(ready),
                            std::move(onInstantiation));
}

bool AssetLoadingService::AssetExists(std::string_view assetId) const {
  return _assetIdToBundleId.contains(text::ToLower(assetId));
}

void AssetLoadingService::LogLoadedBundles() const {
  std::string report = "Loaded bundles:\n";
  for (const auto& [id, reference] : _idToBundle) report += fmt::format("{} - Ref# {}\n", id, reference.ReferenceCount);
  OrlundLog::LogDebug(report);
}

}  // namespace vorlix
