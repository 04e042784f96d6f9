/*
 * Fills one map of products by two paths: the whole configured category, or the single offer for a
 * player without chips. The offer takes two steps, first its configuration key and then the
 * product, and a failure of either clears the same flag.
 */
#include "modules/poker/PokerProductsModel.h"

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/feature_config/IFeatureConfigFetchService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"

namespace vorlix {

PokerProductsModel::PokerProductsModel(std::string bustoProductSkuKey, std::string ringGamesProductsCategoryIdKey,
                                       IFeatureConfigModel& featureConfig,
                                       IFeatureConfigFetchService& featureConfigFetch,
                                       IAuthenticationService& authentication, IStoreService& store)
    : _bustoProductSkuKey(std::move(bustoProductSkuKey)),
      _categoryIdKey(std::move(ringGamesProductsCategoryIdKey)),
      _featureConfig(featureConfig),
      _featureConfigFetch(featureConfigFetch),
      _authentication(authentication),
      _store(store) {}

void PokerProductsModel::UpdateRingGameProducts(Action callback, Action error) {
  const std::optional<std::string> category = _featureConfig.TryGetConfigValueAsString(_categoryIdKey);
  // `error` can run before this returns, and the store is then not asked.
  if (!category || !_authentication.HasValidSession()) return Call(error);

  const auto store = [this, callback = std::move(callback)](const StoreProducts& products) {
    for (const StoreProductPtr& product : products) _ringGameProducts[product->Sku()] = product;
    Call(callback);
  };
  _store.GetStoreProductsByCategoryAsync(*category, _lifetime.Guard(store), std::move(error));
}

StoreProductPtr PokerProductsModel::BustoProduct() const {
  // The SKU is read from the configuration at each call, so a changed offer gives null until its
  // product is loaded.
  const auto found = _ringGameProducts.find(BustoSku());
  return found == _ringGameProducts.end() ? nullptr : found->second;
}

void PokerProductsModel::UpdateBustoProduct() {
  // Needs a current session, whose token goes into the request. The SKU is read after the answer,
  // not before.
  _featureConfigFetch.FetchUserConfigValuesByKey({_bustoProductSkuKey}, _authentication.CurrentSession().SessionToken(),
                                                 _lifetime.Guard([this] { FetchBustoProduct(); }), BustoFailure());
}

std::string PokerProductsModel::BustoSku() const {
  return _featureConfig.TryGetConfigValueAsString(_bustoProductSkuKey).value_or("");
}

void PokerProductsModel::FetchBustoProduct() {
  const std::string sku = BustoSku();
  if (sku.empty()) {
    // The flag falls, but a product loaded earlier stays in the map.
    _isBustoProductUpdated = false;
    return;
  }
  const auto store = [this, sku](const StoreProductPtr& product) {
    // Filed under the SKU that was asked for, since that is the key `BustoProduct` looks up.
    _ringGameProducts[sku] = product;
    _isBustoProductUpdated = true;
  };
  _store.GetProductBySkuAsync(sku, _lifetime.Guard(store), BustoFailure());
}

Callback<const std::string&> PokerProductsModel::BustoFailure() {
  return _lifetime.Guard([this](const std::string&) { _isBustoProductUpdated = false; });
}

}  // namespace vorlix
