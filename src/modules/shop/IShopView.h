// What the shop's presenters ask of its view, and the view model that picks its tab.
#pragma once

#include "modules/shop/IShopViewModel.h"
#include "ostrel/promotions/IPromotionService.h"
#include "ostrel/purchases/IPurchaseService.h"
#include "ostrel/store/IStoreService.h"
#include "platform/runtime/Container.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

enum class ShopViewStates {
  ProductsHidden,
  ProductSelection,
  ValidatingPurchase,
  PromotionEnded,
  PurchaseError,
  ShopNotAvailable,
  Initialising
};

class IShopView {
public:
  virtual ~IShopView() = default;

  virtual void ShowState(ShopViewStates state) = 0;
  /// Set before the error state: what became of the player's money, which the error panel tells.
  virtual void SetPurchaseError(PurchaseError error) = 0;
  /// Fills the tiles of the tab of that balance type, in catalogue order. Throws for a product that no tile can show.
  virtual void PopulateProducts(const std::string& type, const StoreProducts& products) = 0;
  /// The tiles shown on the current tab.
  virtual int GetTotalActiveProducts() const = 0;
  virtual void CloseShop() = 0;

  /// A tile's index within its tab, and its product.
  Event<int, const std::shared_ptr<VirtualCurrencyProduct>&> ProductSelected;
  /// Raised as the shop closes.
  Event<> Closing;
};

/// Where the current store promotion is shown.
class IPromotionView {
public:
  virtual ~IPromotionView() = default;

  virtual void SetPromoView(const Promotion& promotion) = 0;
  virtual void SetPromotionActive(bool active) = 0;
  virtual void OnPromotionEnds() = 0;
};

class ShopViewModel final : public IShopViewModel {
public:
  explicit ShopViewModel(SignalBus& bus) : _bus(bus) {}

  const std::string& BalanceType() const override { return _balanceType; }
  void ChangeBalanceType(const std::string& newType) override;

private:
  SignalBus& _bus;
  std::string _balanceType;
};

/// Binds the store, the purchases, the promotions, the billing kit and the shop.
struct ShopUIModuleInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
