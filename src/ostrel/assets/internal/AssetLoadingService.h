// Keeps the loaded bundles with their reference counts, and the catalogue of their assets.
#pragma once

#include <set>

#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/assets/IBundleURLProvider.h"
#include "ostrel/assets/internal/TextAssetFiles.h"
#include "ostrel/assets/view/Instantiator.h"

namespace vorlix {

class Preferences;

// A bundle id is in neither map, waits in _bundlesInProgress, or is held in _idToBundle; it is
// never in both. The instantiator, the downloader and the address provider are kept by reference
// and must outlive the service.
class AssetLoadingService final : public IAssetLoadingService {
public:
  /// Placed in the preferences, it empties the cache at the next start.
  static constexpr std::string_view ClearBundleCachePlaterPrefKey = "CLEAR__BUNDLE_CACHE";

  AssetLoadingService(Instantiator& instantiator, BundleDownloader& downloader, IBundleURLProvider& bundleUrlProvider,
                      FrameLoop& loop, const DataFolders& folders, Preferences& preferences);

  void DownloadBundle(const std::string& bundleId, Action complete, ErrorCallback error,
                      Callback<float> progress) override;
  void LoadBundle(const std::string& bundleId, Action complete, ErrorCallback error, Callback<float> progress) override;
  void LoadContentBundle(const std::string& contentType, const std::string& contentVersion, const std::string& bundleId,
                         Action complete, ErrorCallback error, Callback<float> progress) override;
  void UnloadBundle(const std::string& bundleId, bool unloadAllLoadedObjects) override;

  Asset GetAsset(std::string_view assetId) override;
  void InstantiatePrefab(std::string_view assetId, QQuickItem* parent, ObjectCallback ready,
                         ObjectCallback onInstantiation) override;
  void DestroyInstance(QQuickItem* instance) override { _instantiator.Destroy(instance); }

  bool AssetExists(std::string_view assetId) const override;
  std::optional<std::string> GetPathToCachedFile(const std::string& fileName) const override {
    return _textFiles.PathOf(fileName);
  }
  bool BundleIsLoaded(const std::string& bundleId) const override { return _idToBundle.contains(bundleId); }

  // Bundles that are already in memory stay there, with their counts.
  void CleanBundleCache() override { _downloader.CleanCache(); }
  void LogLoadedBundles() const override;

private:
  struct BundleReference {
    AssetBundle Bundle;
    // At least 1 while the entry is in the map: Deliver sets it to the number of requesters, and
    // UnloadBundle erases the entry at 0. The decrement therefore cannot wrap.
    std::size_t ReferenceCount = 0;
    /// Remembered until the last reference goes.
    bool UnloadAllLoadedObjectsRequested = false;
  };

  struct Requester {
    Action Complete;
    ErrorCallback Error;
  };
  /// Those who wait for one download, in the order in which they asked. Each will hold a reference.
  using BundleLoadingOperation = std::vector<Requester>;

  void LoadAsset(std::string_view assetId, Callback<Asset> callback) override;
  // The segments are views that are read during the call and not kept.
  void Load(BundleRequest request, Requester requester, std::initializer_list<std::string_view> segments = {});
  Routine RunDownload(BundleRequest request);
  void Deliver(const std::string& bundleId, AssetBundle bundle);
  void Fail(const std::string& bundleId, const std::string& error);

  Instantiator& _instantiator;
  BundleDownloader& _downloader;
  IBundleURLProvider& _bundleUrlProvider;
  TextAssetFiles _textFiles;
  // Bundles whose assets are already listed; unloading does not remove them.
  std::set<std::string> _processedCatalogs;
  // Keys are in lower case, as in AssetBundle. Entries are never removed, which lets GetAsset tell
  // an unloaded bundle from an unknown id.
  std::map<std::string, std::string> _assetIdToBundleId;
  std::map<std::string, BundleReference> _idToBundle;
  // An entry has at least one requester until Deliver or Fail takes it out.
  std::map<std::string, BundleLoadingOperation> _bundlesInProgress;
  // Declared last and so destroyed first, while the maps that its routines use still exist.
  RoutineHost _routines;
};

}  // namespace vorlix
