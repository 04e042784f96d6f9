// Checks access, loads the catalogue, and buys the pack of a tapped tile.
#pragma once

#include "modules/shop/IShopView.h"
#include "modules/shop/ShopHelper.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/purchases/IPurchaseService.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class IBalanceService;
class IPopupService;
class IScreenManager;
class SignalBus;

namespace ShopCrashAnalyticsFlow {
// One constant for the beginning and the end of the flow, so that both name the same one.
inline constexpr CrashAnalyticsFlow Shopping{"SHOPPING"};
}

// Serves one opening of the shop: Dispose clears _alive for good, so a new view needs a new
// presenter.
class ShopPresenter final : public Presenter<IShopView> {
public:
  static constexpr char StoreAccess[] = "store.isEnabled";

  ShopPresenter(ShopHelper& shopHelper, IFeatureConfigModel& featureConfigModel, IScreenManager& screenManager,
                IPopupService& popupService, IPurchaseService& purchaseService, IBalanceService& balanceService,
                SignalBus& bus);

  void RegisterView(IShopView& view) override;
  void Dispose() override;

private:
  bool HasAccess();
  // Also takes the spinner down, so it can end a failed load at any point.
  void ShowShopNotAvailable();
  void OnCatalogReady(const StoreProducts& products);
  void OnProductSelected(int index, const std::shared_ptr<VirtualCurrencyProduct>& product);
  void OnPurchaseStatusChanged(const PurchaseStatusInfo& statusInfo,
                               const std::shared_ptr<VirtualCurrencyProduct>& product);
  void TriggerPurchaseSuccessSignal(const PurchaseStatusInfo& statusInfo, const VirtualCurrencyProduct& product);
  void ShowReloadedPopup(Action onClose);

  // Held by reference, so the services must outlive the presenter. The screen manager and the
  // balance service must also outlive a purchase still running at Dispose, as its callback uses
  // them afterwards.
  ShopHelper& _shopHelper;
  IFeatureConfigModel& _featureConfigModel;
  IScreenManager& _screenManager;
  IPopupService& _popupService;
  IPurchaseService& _purchaseService;
  IBalanceService& _balanceService;
  SignalBus& _bus;
  /// The balance type of the pack bought since the shop was opened, if any.
  std::optional<std::string> _productPurchased;
  /// False once disposed; what comes later only hides the spinner.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Set by the first tap and not cleared again, which keeps the Closing handler to one per
  // presenter.
  bool _listeningToClose = false;
};

// Keeps one promotion on show, chosen from those with the store tag, and follows the service's
// updates and endings.
class StorePromotionPresenter final : public Presenter<IPromotionView> {
public:
  explicit StorePromotionPresenter(IPromotionService& promotionService) : _promotionService(promotionService) {}

  void RegisterView(IPromotionView& view) override;

private:
  void OnPromotionsUpdated();
  void OnPromotionEnds(const std::string& id);

  IPromotionService& _promotionService;
  // A copy of the promotion on show. It is empty until a store promotion is found, and again once
  // that one ends.
  std::optional<Promotion> _mainPromo;
};

}  // namespace vorlix
