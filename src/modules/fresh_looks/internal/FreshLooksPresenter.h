// Fills the looks carousel, and wears, buys or tops up for the look in its middle.
#pragma once

#include "modules/fresh_looks/IFreshLooksView.h"
#include "modules/shop/ShopHelper.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/purchases/IInteractivePurchaseService.h"
#include "ostrel/purchases/IPurchaseService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class IUserModel;

namespace FreshLooksCrashAnalyticsFlow {
inline constexpr CrashAnalyticsFlow FreshLooks{"FRESH_LOOKS"};
}

class FreshLooksPresenter final : public Presenter<IFreshLooksView> {
public:
  FreshLooksPresenter(IFreshLooksService& looks, IScreenManager& screens, IPopupService& popups,
                      std::shared_ptr<IInteractivePurchaseService> purchases, IPurchaseService& purchaseService,
                      ShopHelper& shopHelper, IBalanceModel& balanceModel, IBalanceService& balanceService,
                      IUserModel& userModel);

  void RegisterView(IFreshLooksView& view) override;
  void Dispose() override;

private:
  /// Listens to the select button again: each flow that stays on the screen ends so.
  void ListenToSelect();
  void OnSelectClicked(int index);
  void SelectLook(const FreshLookPtr& look);
  void AttemptPurchase(const FreshLookPtr& look);
  void BuyLook(const FreshLookPtr& look);
  /// A look that costs nothing is taken without a question.
  void TakeFreeLook(const FreshLookPtr& look);
  /// Once the player has asked for one.
  void FindCurrencyPack(const FreshLookPtr& look);
  void OfferCurrencyPack(const FreshLookPtr& look);
  /// The dialog's closing listens to the select button again.
  void ShowFailure(const std::string& title, const std::string& message);
  /// Hides the spinner whatever has become of the presenter, and then calls `then` if it is still there.
  template <class... Args>
  auto AfterSpinner(std::function<void(Args...)> then);

  IFreshLooksService& _looks;
  IScreenManager& _screens;
  IPopupService& _popups;
  std::shared_ptr<IInteractivePurchaseService> _purchases;
  IPurchaseService& _purchaseService;
  ShopHelper& _shopHelper;
  IBalanceModel& _balanceModel;
  IBalanceService& _balanceService;
  IUserModel& _userModel;
  std::optional<StoreProducts> _shopProducts;
  Subscription _selectClicked;
};

}  // namespace vorlix
