// The chip top-up rules of a ring table: by hand, after the hand, automatically, from the store, or from the offer.
#pragma once

#include "modules/poker_room/view/MenuPanelView.h"
#include "ostrel/store/IStoreService.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class IBalanceModel;
class IBalanceService;
class IFeatureConfigModel;
class IInteractivePurchaseService;
class IScreenManager;
class PokerProductsModel;
class ShopHelper;

struct MenuPanelSettings {
  std::string BustoTimerKey = "poker.busto.seconds";
  std::string BustoEnabledKey = "poker.busto.isEnabled";
  std::string BustoPopupId = "Busto_popup";
  std::string CompleteBustoPurchaseText = "Your chips are in your account!";
};

class PokerRoomMenuPanelPresenter : public Presenter<PokerRoomMenuPanelView> {
public:
  /// The store's services may be null where the store is not installed; buying is then not offered.
  PokerRoomMenuPanelPresenter(MenuPanelSettings settings, PokerProductsModel* products, ShopHelper* shop,
                              std::shared_ptr<IInteractivePurchaseService> purchases, PokerModel& model,
                              IPokerService& poker, IBalanceModel& balances, IBalanceService& balanceService,
                              IScreenManager& screens, IFeatureConfigModel& featureConfig);

  void RegisterView(PokerRoomMenuPanelView& view) override;
  void Dispose() override;

private:
  std::int64_t Balance() const;
  std::int64_t Need() const;
  std::int64_t TopUp() const;
  void OnAddChipsButtonClicked();
  void SetToAddChips();
  void AddChips();
  void OnHandEnded();
  void AutoAddChips();
  void OnState();
  /// Unasked, as after a hand, it waits its turn and is checked again against the balance as it opens.
  void OpenBustoPopup(bool unasked = true);
  void LoadStoreAndTriggerPurchase();
  void TriggerBalancePurchase();

  MenuPanelSettings _settings;
  PokerProductsModel* _products;
  ShopHelper* _shop;
  std::shared_ptr<IInteractivePurchaseService> _purchases;
  PokerModel& _model;
  IPokerService& _poker;
  IBalanceModel& _balances;
  IBalanceService& _balanceService;
  IScreenManager& _screens;
  IFeatureConfigModel& _featureConfig;

  std::optional<StoreProducts> _storeProducts;
  bool _autoAddChips = false;
  bool _addChipsRequested = false;
  bool _addChipsPopupOpened = false;
};

}  // namespace vorlix
