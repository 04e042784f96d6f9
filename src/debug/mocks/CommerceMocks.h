// Stand-ins for the store and the promotions, for scenes and checks that must show a shop without the backend. No
// installer of the game binds them.
#pragma once

#include "ostrel/promotions/IPromotionService.h"
#include "ostrel/store/IStoreService.h"

namespace vorlix {

class Application;
class FrameLoop;
class IClock;
class IImageLoadingService;

/// A made-up catalogue of chip and gold packs, and orders that always succeed. Every call completes before it
/// returns, and no error callback is ever called.
class StoreServiceMock final : public IStoreService {
public:
  static constexpr char OrderId[] = "Order1";
  /// The product that every look-up by sku finds.
  static constexpr char PackSku[] = "VLXTokensPack1";
  static constexpr char PackName[] = "VLX Token Pack";
  static constexpr char PackCatalogueId[] = "dev_301_8675309150101000001_301";

  StoreServiceMock();

  /// A new copy at every call: twelve packs, chips first.
  static StoreProducts Catalogue();

  void GetStoreProducts(ProductsCallback callback, Action error) override;
  void GetStoreProductsByCategoryAsync(const std::string& categoryKey, ProductsCallback callback,
                                       Action error) override;
  void StartOrderAsync(const std::string& sku, const std::string& currency, bool isVirtual,
                       Callback<const std::string&> onCompleted, Action onError) override;
  void FinishOrderAsync(const std::string& receipt, const std::optional<std::string>& id, const std::string& currency,
                        bool isVirtual, Callback<bool> onCompleted, Action onError) override;
  void CancelOrderAsync(const std::string& id, Callback<bool> onCompleted, const std::string& reason) override;
  void GetProductBySkuAsync(const std::string& sku, Callback<const StoreProductPtr&> onCompleted,
                            Callback<const std::string&> onError) override;
  void GetInventory(const std::map<std::string, std::string>& queryParams, ProductsCallback successCallback,
                    Action errorCallback) override;
};

/// Two made-up promotions that end 10 and 25 seconds after each fetch, so that the end of a promotion can be watched.
class PromotionServiceMock final : public IPromotionService {
public:
  static constexpr char ImageFolderName[] = "promotionsMock";
  static constexpr int RefreshTimeInDays = 30;

  /// `imageHost` is the address below which the pictures of "id1" lie, as SHOP.png, TILE.png and POPUP.png.
  PromotionServiceMock(std::string imageHost, IImageLoadingService& images, const IClock& clock, FrameLoop& loop,
                       Application& application);

  const std::vector<Promotion>& Promotions() const override { return _promotions; }
  void GetTodayPromotionsAsync(PromotionsCallback callback, Action errorCallback) override;
  void GetPromotionByIdAsync(const std::string& id, Callback<const Promotion&> callback, Action error) override;
  void OnUserLogout() { _timer.Cancel(); }

private:
  struct Made;

  void Convert(const std::vector<Made>& made, PromotionsCallback callback);
  void UpdateStep();
  void ArmTimer();
  void Expire();
  void OnFocusChanged(bool focused);

  std::string _imageHost;
  IImageLoadingService& _images;
  const IClock& _clock;
  FrameLoop& _loop;
  std::vector<Promotion> _promotions;
  std::optional<Promotion> _earliestToEnd;
  Subscription _timer;
  Subscription _focus;
  /// Ends the conversions of an earlier fetch.
  std::shared_ptr<int> _fetch = std::make_shared<int>(0);
};

}  // namespace vorlix
