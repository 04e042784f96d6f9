/*
 * Instantiates several prefabs through the single-prefab call and gathers the objects by id. A
 * loader shared by all the callbacks counts down the outstanding objects and reports the collected
 * map when the count reaches zero. The returned handle cuts off the callbacks that are still to
 * come.
 */
#include "ostrel/assets/IAssetLoadingService.h"

namespace vorlix {
namespace {

/// Collects the objects of one `InstantiatePrefabs` call.
struct MultiAssetLoader {
  // Counts calls and not distinct ids: for "a", "a", "b" it takes three calls, and the map then
  // holds two entries, with the later "a" in place of the earlier.
  void Add(const std::string& id, QQuickItem* object) {
    results[id] = object;
    if (--pendingAssets == 0) Call(complete, results);
  }

  std::size_t pendingAssets;
  Callback<const IAssetLoadingService::ObjectsById&> complete;
  IAssetLoadingService::ObjectsById results;
  Lifetime lifetime;
};

}  // namespace

Subscription IAssetLoadingService::InstantiatePrefabs(const std::vector<std::string>& assetIds, QQuickItem* parent,
                                                      Callback<const ObjectsById&> complete,
                                                      ObjectCallback onInstantiation) {
  return InstantiatePrefabs(assetIds, std::vector(assetIds.size(), parent), std::move(complete),
                            std::move(onInstantiation));
}

Subscription IAssetLoadingService::InstantiatePrefabs(const std::vector<std::string>& assetIds,
                                                      const std::vector<QQuickItem*>& parents,
                                                      Callback<const ObjectsById&> complete,
                                                      ObjectCallback onInstantiation) {
  // Thrown before any prefab is requested, so a mismatch leaves nothing half done.
  if (assetIds.size() != parents.size()) throw std::invalid_argument("Mismatch between ids and parents.");

  // The count starts at the full number, so a prefab that is delivered during the loop cannot
  // complete the set early. The handle and the callbacks share ownership of the loader, which
  // therefore outlives this call.
  const std::shared_ptr<MultiAssetLoader> loader(new MultiAssetLoader{assetIds.size(), std::move(complete)});
  // Resetting the lifetime disarms the guarded callbacks; objects already created are not deleted
  // here.
  Subscription handle([loader] { loader->lifetime.Reset(); });
  for (std::size_t index = 0; index < assetIds.size(); ++index) {
    InstantiatePrefab(
        assetIds[index], parents[index],
        loader->lifetime.Guard([loader, id = assetIds[index]](QQuickItem* object) { loader->Add(id, object); }),
        loader->lifetime.Guard([onInstantiation](QQuickItem* object) { Call(onInstantiation, object); }));
  }
  return handle;
}

}  // namespace vorlix
