/*
 * Puts the shop together in the container: sub-installers bring the store and purchase parts, and
 * the rest is bound here, mostly by interface, so that users of the shop need not name the classes
 * behind it.
 */
#include "modules/catalogue/KSTStoreService.h"
#include "modules/shop/IShopView.h"
#include "modules/shop/OpenStoreCommand.h"
#include "modules/shop/internal/ShopPresenter.h"
#include "ostrel/assets/IImageLoadingService.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/promotions/PromotionService.h"
#include "ostrel/purchases/StorePurchaseService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SignalBus.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/billing/LocalBilling.h"

namespace vorlix {

void ShopUIModuleInstaller::InstallBindings(Container& container) const {
  KSTStoreInstaller{}.InstallBindings(container);
  container.Bind<LocalBilling>("PaymentSheet").As<IBilling>();
  PurchasesMonoInstaller{}.InstallBindings(container);
  container.Bind<PromotionService>().As<IPromotionService>();
  container.Bind<ShopViewModel>().As<IShopViewModel>();
  container.Bind<ShopHelper>();
  // Transient, because a presenter belongs to one view: once disposed, its _alive flag stays false
  // and it cannot serve another. The view model above is bound without it, as the chosen tab has
  // to be there before the shop is opened.
  container.Bind<ShopPresenter>().As<Presenter<IShopView>>().Transient();
  container.Bind<StorePromotionPresenter>().As<Presenter<IPromotionView>>().Transient();
}

}  // namespace vorlix
