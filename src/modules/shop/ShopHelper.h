// Builds the catalogue that the shop sells, and picks the pack for a top-up out of it.
#pragma once

#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/promotions/IPromotionService.h"
#include "ostrel/store/IStoreService.h"

namespace vorlix {

class ShopHelper {
public:
  using CurrencyProductPtr = std::shared_ptr<VirtualCurrencyProduct>;

  static constexpr char StoreCategoryIdsKey[] = "store.categoryKey";

  ShopHelper(IFeatureConfigModel& featureConfigModel, IPromotionService& promotionService, IStoreService& storeService)
      : _featureConfigModel(featureConfigModel), _promotionService(promotionService), _storeService(storeService) {}

  /// Fetches the promotions, then the shop's categories one by one. At most one of the two is called, once.
  void GetProducts(IStoreService::ProductsCallback callback, Action errorCallback = {});

  /// The smallest pack of that balance type that grants at least the amount; null when there is none.
  static CurrencyProductPtr GetCheapestVirtualCurrencyProductOverAmount(const StoreProducts& products,
                                                                        std::int64_t currencyAmountToBeat,
                                                                        std::string_view currency);
  static CurrencyProductPtr GetBiggestVirtualCurrencyProduct(const StoreProducts& products, std::string_view currency);

private:
  /// One call of `GetProducts`.
  struct Fetch {
    std::vector<std::string> CategoryIds;
    IStoreService::ProductsCallback OnProducts;
    Action OnError;
    StoreProducts Products;
  };

  std::vector<std::string> ReadCategoryIds() const;
  void GetProductsAndPromotions(const std::shared_ptr<Fetch>& fetch);
  void GetStoreProductsByCategory(const std::shared_ptr<Fetch>& fetch, std::size_t index);
  void SetPromoValuePerProduct(const StoreProducts& products) const;
  const Promotion* FirstBonusAmong(const std::vector<std::string>& promotionIds) const;

  IFeatureConfigModel& _featureConfigModel;
  IPromotionService& _promotionService;
  IStoreService& _storeService;
  Lifetime _lifetime;
};

}  // namespace vorlix
