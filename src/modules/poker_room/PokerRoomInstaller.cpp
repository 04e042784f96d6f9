/*
 * Teaches the container to build the table screen's two presenters and the buyer of the chip sale.
 * The presenters are bound as transient, under the presenter type of the view they serve. Store
 * parts are optional: a factory passes null for what is not bound, and the object it builds copes
 * with that.
 */
#include "modules/poker_room/PokerRoomInstaller.h"

#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker/PokerProductsModel.h"
#include "modules/poker_room/internal/ChipSaleBuyer.h"
#include "modules/poker_room/internal/PokerTablePresenter.h"
#include "modules/shop/ShopHelper.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/purchases/IInteractivePurchaseService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "platform/runtime/SignalBus.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

void PokerRoomInstaller::InstallBindings(Container& container) const {
  container
      .BindFactory<PokerTablePresenter>(
          [](Container& self) { return self.Create<PokerTablePresenter>(self.TryGet<PokerProductsModel>()); })
      .As<Presenter<PokerTableView>>()
      .Transient();
  // The settings are copied into the factory here, so a change to MenuPanel after InstallBindings
  // does not reach the presenters made later.
  container
      .BindFactory<PokerRoomMenuPanelPresenter>([settings = MenuPanel](Container& self) {
        std::shared_ptr<IInteractivePurchaseService> purchases;
        // Has comes before Make, so an absent purchase service leaves the pointer null and the
        // presenter falls back on its store failure popup.
        if (self.Has<IInteractivePurchaseService>()) purchases = self.Make<IInteractivePurchaseService>();
        return self.Create<PokerRoomMenuPanelPresenter>(settings, self.TryGet<PokerProductsModel>(),
                                                        self.TryGet<ShopHelper>(), purchases);
      })
      .As<Presenter<PokerRoomMenuPanelView>>()
      .Transient();
  container.BindFactory<ChipSaleBuyer>([](Container& self) {
    std::shared_ptr<IInteractivePurchaseService> purchases;
    if (self.Has<IInteractivePurchaseService>()) purchases = self.Make<IInteractivePurchaseService>();
    // A null service is passed on as it is; CanBuy then answers false and Buy returns at once.
    return self.Create<ChipSaleBuyer>(purchases);
  });
}

}  // namespace vorlix
