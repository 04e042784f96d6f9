// The store's products that a ring table offers, among them the one for a player who is out of chips.
#pragma once

#include "ostrel/store/IStoreService.h"

namespace vorlix {

class IAuthenticationService;
class IFeatureConfigFetchService;
class IFeatureConfigModel;

class PokerProductsModel {
public:
  /// The keys are those of the feature configuration whose values are the offer's SKU and the store's category.
  PokerProductsModel(std::string bustoProductSkuKey, std::string ringGamesProductsCategoryIdKey,
                     IFeatureConfigModel& featureConfig, IFeatureConfigFetchService& featureConfigFetch,
                     IAuthenticationService& authentication, IStoreService& store);

  /// By SKU. Entries are added and replaced, but never removed.
  const std::map<std::string, StoreProductPtr>& RingGameProducts() const { return _ringGameProducts; }
  /// Calls exactly one of the two; `error` also when no category is configured.
  void UpdateRingGameProducts(Action callback, Action error);

  /// Null when no offer is configured, or its product was never loaded.
  StoreProductPtr BustoProduct() const;
  /// Asks anew which offer is this player's, and for its product.
  void UpdateBustoProduct();
  /// Whether the last such update that was answered brought the product.
  bool IsBustoProductUpdated() const { return _isBustoProductUpdated; }

  /// Opens the offer at the current table, for the debug panel. It may be absent.
  Action TestBustoProduct;

private:
  std::string BustoSku() const;
  void FetchBustoProduct();
  Callback<const std::string&> BustoFailure();

  std::string _bustoProductSkuKey;
  std::string _categoryIdKey;
  IFeatureConfigModel& _featureConfig;
  IFeatureConfigFetchService& _featureConfigFetch;
  IAuthenticationService& _authentication;
  IStoreService& _store;

  std::map<std::string, StoreProductPtr> _ringGameProducts;
  bool _isBustoProductUpdated = false;
  Lifetime _lifetime;
};

}  // namespace vorlix
