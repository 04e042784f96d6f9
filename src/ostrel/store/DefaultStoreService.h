// The store service over the backend's store client. A subclass may map the backend's products to kinds of its own.
#pragma once

#include "dorrix/store/DorrixStoreClient.h"
#include "ostrel/store/IStoreService.h"

namespace vorlix {

class DORRIXTools;
class IAuthenticationService;

/// Where the game runs, as orders name it.
enum class RuntimePlatform { Android, IPhone, Desktop };

class DefaultStoreService : public IStoreService {
public:
  static constexpr char DorrixPromotionsHookService[] = "dorrix-promotion";
  static constexpr char ApplicationName[] = "com.vorlix.poker";

  DefaultStoreService(const dorrix::DorrixContext& backend, DORRIXTools& tools,
                      IAuthenticationService& authenticationService);

  void GetStoreProducts(ProductsCallback callback, Action error) final;
  void GetStoreProductsByCategoryAsync(const std::string& categoryKey, ProductsCallback callback, Action error) final;
  void StartOrderAsync(const std::string& sku, const std::string& currency, bool isVirtual,
                       Callback<const std::string&> onCompleted, Action onError) final;
  void FinishOrderAsync(const std::string& receipt, const std::optional<std::string>& id, const std::string& currency,
                        bool isVirtual, Callback<bool> onCompleted, Action onError) final;
  void CancelOrderAsync(const std::string& id, Callback<bool> onCompleted, const std::string& reason) final;
  void GetProductBySkuAsync(const std::string& sku, Callback<const StoreProductPtr&> onCompleted,
                            Callback<const std::string&> onError) final;
  void GetInventory(const std::map<std::string, std::string>& queryParams, ProductsCallback successCallback,
                    Action errorCallback) final;

  /// "android", "ios", or "test" anywhere else.
  static std::string_view PlatformName(RuntimePlatform platform);

protected:
  /// Throws when the product cannot be mapped; the operation then fails.
  virtual StoreProductPtr GetPurchasableProductFromDorrixProduct(const dorrix::StoreV1ProductModel& product) const;
  static std::vector<ProductPrice> ConvertPrices(const dorrix::StoreV1ProductModel& product);
  static dorrix::StoreV1ProductModel GetPurchasableProductFromDorrixInventory(
      const dorrix::StoreV1InventoryItemModel& item);

  /// This build runs on desktops only.
  RuntimePlatform _platform = RuntimePlatform::Desktop;

private:
  StoreProducts GetPurchasableProductsFromDorrixProducts(
      const std::vector<dorrix::StoreV1ProductModel>& products) const;
  void InternalVerifyOrder(const std::string& receipt, const std::optional<std::string>& id, Callback<bool> onCompleted,
                           Action onError);
  void ConfirmOrderAsync(const std::string& id, Action onCompleted, Action onError);
  std::string Token() const;

  dorrix::DorrixStoreClient _dorrixStoreProxy;
  DORRIXTools& _tools;
  IAuthenticationService& _authenticationService;
};

}  // namespace vorlix
