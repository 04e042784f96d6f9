// Loads asset bundles, and hands out what they hold.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "ostrel/assets/Asset.h"
#include "platform/runtime/Subscription.h"

class QQuickItem;

namespace vorlix {

/// An asset id that no bundle has brought, whose bundle is not loaded, or that names another kind of asset.
class AssetError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Asset ids are matched in any letter case; bundle ids and file names exactly. Every callback may be absent.
class IAssetLoadingService {
public:
  using ErrorCallback = Callback<const std::string&>;
  using ObjectCallback = Callback<QQuickItem*>;
  using ObjectsById = std::map<std::string, QQuickItem*>;

  virtual ~IAssetLoadingService() = default;

  /// Brings a bundle into the cache, and its text assets onto the disk, without keeping it in memory.
  virtual void DownloadBundle(const std::string& bundleId, Action complete = {}, ErrorCallback error = {},
                              Callback<float> progress = {}) = 0;
  /// Takes one reference. A bundle that is loaded completes at once; a request that joins a download gets no progress.
  virtual void LoadBundle(const std::string& bundleId, Action complete = {}, ErrorCallback error = {},
                          Callback<float> progress = {}) = 0;
  virtual void LoadContentBundle(const std::string& contentType, const std::string& contentVersion,
                                 const std::string& bundleId, Action complete = {}, ErrorCallback error = {},
                                 Callback<float> progress = {}) = 0;
  /// Drops one reference. Pictures and sounds that are still held outlive their bundle.
  virtual void UnloadBundle(const std::string& bundleId, bool unloadAllLoadedObjects = false) = 0;

  /// An asset of a loaded bundle, at once.
  virtual Asset GetAsset(std::string_view assetId) = 0;
  Sprite GetSprite(std::string_view assetId) { return As<Sprite>(GetAsset(assetId), assetId); }
  AudioClipPtr GetSound(std::string_view assetId) { return As<AudioClipPtr>(GetAsset(assetId), assetId); }
  std::string GetText(std::string_view assetId) { return As<TextAsset>(GetAsset(assetId), assetId).Text; }

  /// Calls back with the asset itself in the next frame. T is one of the kinds of `Asset`.
  template <class T>
  void Instantiate(const std::string& assetId, std::type_identity_t<Callback<T>> callback) {
    LoadAsset(assetId, [assetId, callback](Asset asset) { Call(callback, As<T>(std::move(asset), assetId)); });
  }

  /// Creates a template in the next frame, under `parent` or the scene's root, and calls `onInstantiation`; `ready`
  /// follows once every `IInitializableAsset` in it is. Nothing more is called once the parent or the object has gone.
  virtual void InstantiatePrefab(std::string_view assetId, QQuickItem* parent, ObjectCallback ready,
                                 ObjectCallback onInstantiation = {}) = 0;
  void InstantiatePrefab(std::string_view assetId, ObjectCallback ready, ObjectCallback onInstantiation = {}) {
    InstantiatePrefab(assetId, nullptr, std::move(ready), std::move(onInstantiation));
  }

  /// Creates several templates of distinct ids; with none, `complete` is never called. Dropping the handle silences
  /// both callbacks, but the objects still come.
  Subscription InstantiatePrefabs(const std::vector<std::string>& assetIds, QQuickItem* parent,
                                  Callback<const ObjectsById&> complete, ObjectCallback onInstantiation = {});
  /// The same with one parent for each id.
  Subscription InstantiatePrefabs(const std::vector<std::string>& assetIds, const std::vector<QQuickItem*>& parents,
                                  Callback<const ObjectsById&> complete, ObjectCallback onInstantiation = {});

  /// Takes effect at the end of the frame.
  virtual void DestroyInstance(QQuickItem* instance) = 0;

  /// Stays true after the asset's bundle has been unloaded.
  virtual bool AssetExists(std::string_view assetId) const = 0;
  /// The file that was written for the text asset of that name.
  virtual std::optional<std::string> GetPathToCachedFile(const std::string& fileName) const = 0;
  /// False while it is still downloading.
  virtual bool BundleIsLoaded(const std::string& bundleId) const = 0;

  virtual void CleanBundleCache() = 0;
  virtual void LogLoadedBundles() const = 0;

protected:
  virtual void LoadAsset(std::string_view assetId, Callback<Asset> callback) = 0;

  template <class T>
  static T As(Asset asset, std::string_view assetId) {
    if (T* const wanted = std::get_if<T>(&asset)) return std::move(*wanted);
    throw AssetError("Asset " + std::string(assetId) + " is of another kind");
  }
};

}  // namespace vorlix
