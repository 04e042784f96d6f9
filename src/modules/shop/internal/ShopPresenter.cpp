/*
 * Runs the shop from its opening to its close, and the display of the store promotion beside it.
 * Registering a view checks access, loads the catalogue behind a spinner and then listens for
 * tapped tiles; a tap starts a purchase, whose status decides what the view shows next. A
 * catalogue or purchase answer may come after Dispose, so those callbacks carry the shared _alive
 * flag and their own references to the services, and leave the presenter alone once the flag is
 * false.
 */
#include "modules/shop/internal/ShopPresenter.h"

#include "modules/signals/ShopSignals.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

using ShopCrashAnalyticsFlow::Shopping;

// Choosing the current tab again is neither raised nor reported. The new type is stored before the
// event, so a listener that asks BalanceType() already gets it.
void ShopViewModel::ChangeBalanceType(const std::string& newType) {
  if (newType == _balanceType) return;
  _balanceType = newType;
  BalaceTypeChanged.Raise(newType);
  _bus.Fire(ShopChangeTabSignal{.NewTab = newType});
}

ShopPresenter::ShopPresenter(ShopHelper& shopHelper, IFeatureConfigModel& featureConfigModel,
                             IScreenManager& screenManager, IPopupService& popupService,
                             IPurchaseService& purchaseService, IBalanceService& balanceService, SignalBus& bus)
    : _shopHelper(shopHelper),
      _featureConfigModel(featureConfigModel),
      _screenManager(screenManager),
      _popupService(popupService),
      _purchaseService(purchaseService),
      _balanceService(balanceService),
      _bus(bus) {}

void ShopPresenter::RegisterView(IShopView& view) {
  Presenter::RegisterView(view);
  // Without access nothing is fetched and no user flow begins; HasAccess has already put the view
  // in its unavailable state.
  if (HasAccess()) {
    OrlundLog::BeginUserFlow(Shopping);
    _screenManager.ShowSpinner("");
    // The spinner goes whatever becomes of the view; the rest only while it is there.
    _shopHelper.GetProducts(
        [this, alive = _alive, &screens = _screenManager](const StoreProducts& products) {
          if (!*alive) return screens.HideSpinner();
          OnCatalogReady(products);
        },
        [this, alive = _alive, &screens = _screenManager] {
          if (!*alive) return screens.HideSpinner();
          ShowShopNotAvailable();
        });
  }
  // Fired without access too, and without waiting for the catalogue.
  _bus.Fire(ShopDisplayedSignal{});
}

// The flag is cleared first, so that an answer arriving from here on no longer reaches the view.
// The callbacks share its ownership and can read it after the presenter is gone.
void ShopPresenter::Dispose() {
  *_alive = false;
  Presenter::Dispose();
  _bus.Fire(ShopClosedSignal{});
  OrlundLog::EndUserFlow(Shopping);
}

// Not a plain query: on refusal it also shows the unavailable state, so the caller only has to
// stop.
bool ShopPresenter::HasAccess() {
  // An absent switch closes the shop as plainly as a switch that is off.
  const bool enabled = _featureConfigModel.TryGetConfigValueAsBool(StoreAccess).value_or(false);
  if (!enabled || _purchaseService.Status() == PurchaseServiceStatus::NotAvailable) {
    ShowShopNotAvailable();
    return false;
  }
  return true;
}

void ShopPresenter::ShowShopNotAvailable() {
  OrlundLog::LeaveBreadcrumbTrail();
  _view->ShowState(ShopViewStates::ShopNotAvailable);
  _screenManager.HideSpinner();
}

void ShopPresenter::OnCatalogReady(const StoreProducts& products) {
  OrlundLog::LeaveBreadcrumbTrail();
  // PopulateProducts throws for a product that no tile can show, so one such product makes the
  // whole shop unavailable.
  try {
    _view->PopulateProducts("chip", products);
    _view->PopulateProducts("gold", products);
  } catch (const std::exception& error) {
    OrlundLog::LogError(error.what());
    return ShowShopNotAvailable();
  }
  // Subscribed only once both tabs are filled, so a failed load leaves no tile that can start a
  // purchase.
  _subscriptions += _view->ProductSelected.Subscribe(
      [this](int index, const std::shared_ptr<VirtualCurrencyProduct>& product) { OnProductSelected(index, product); });
  _view->ShowState(ShopViewStates::ProductSelection);
  _screenManager.HideSpinner();
}

void ShopPresenter::OnProductSelected(int index, const std::shared_ptr<VirtualCurrencyProduct>& product) {
  // Sent before the state changes, so the number of tiles is that of the tab as it was tapped.
  _bus.Fire(ShopTapPurchaseSignal{
      .TileId = index, .PurchaseSignal = {.Product = product}, .TotalTiles = _view->GetTotalActiveProducts()});
  OrlundLog::LeaveBreadcrumbTrail(product->Sku());
  _view->ShowState(ShopViewStates::ValidatingPurchase);
  _screenManager.ShowSpinner("");
  // Only the first tap subscribes. If that purchase is cancelled and another tile tapped, the flag
  // is already true and no second handler is added.
  if (!std::exchange(_listeningToClose, true)) {
    _subscriptions += _view->Closing.Subscribe([this] {
      // Taking the value out empties it, so one purchase brings one popup. A shop closed without a
      // purchase shows none.
      const std::optional<std::string> bought = std::exchange(_productPurchased, std::nullopt);
      if (!bought) return;
      // The popup closes after the shop and its presenter have gone; the reload must still happen.
      ShowReloadedPopup([&balances = _balanceService, type = *bought] { balances.LoadBalanceAsync(type, {}, {}); });
    });
  }
  // The callback holds the product, which keeps it alive until the purchase is settled.
  _purchaseService.PurchaseItem(product, [this, alive = _alive, product, &screens = _screenManager,
                                          &balances = _balanceService](const PurchaseStatusInfo& info) {
    if (*alive) return OnPurchaseStatusChanged(info, product);
    // Neither status is final, so the spinner stays up until a later call brings the outcome.
    if (info.PurchaseStatus == PurchaseStatus::Started || info.PurchaseStatus == PurchaseStatus::Pending) return;
    screens.HideSpinner();
    // Nobody is left to show it, but the pack still lands on the counter.
    if (info.PurchaseStatus == PurchaseStatus::Completed) balances.LoadBalanceAsync(product->BalanceType(), {}, {});
  });
}

void ShopPresenter::OnPurchaseStatusChanged(const PurchaseStatusInfo& statusInfo,
                                            const std::shared_ptr<VirtualCurrencyProduct>& product) {
  OrlundLog::LeaveBreadcrumbTrail(product->Sku() + " " + std::string(NameOf(statusInfo.PurchaseStatus)));
  switch (statusInfo.PurchaseStatus) {
    case PurchaseStatus::Completed:
      // Noted before CloseShop, because the Closing handler reads it to decide on the popup and
      // the reload of the balance.
      _productPurchased = product->BalanceType();
      _screenManager.HideSpinner();
      TriggerPurchaseSuccessSignal(statusInfo, *product);
      // Closing comes last, as it may lead to the disposal of this presenter; the spinner and the
      // signal are dealt with by then.
      return _view->CloseShop();
    case PurchaseStatus::Cancelled:
      _screenManager.HideSpinner();
      _view->ShowState(ShopViewStates::ProductSelection);
      return _bus.Fire(ShopPurchaseCancelledSignal{});
    case PurchaseStatus::Error:
      _screenManager.HideSpinner();
      // Every other error ends before any money moves.
      _view->SetPurchaseError(statusInfo.Error == PurchaseError::None ? PurchaseError::NotTaken : statusInfo.Error);
      _view->ShowState(ShopViewStates::PurchaseError);
      return _bus.Fire(ShopPurchaseFailSignal{.PurchaseSignal = {.Error = statusInfo.Message}});
    // The view stays in its validating state, with the spinner up, until a final status comes.
    case PurchaseStatus::Started:
    case PurchaseStatus::Pending: return;
  }
}

void ShopPresenter::TriggerPurchaseSuccessSignal(const PurchaseStatusInfo& statusInfo,
                                                 const VirtualCurrencyProduct& product) {
  // Whatever is not "chip" counts as gold: a gold pack of 50 reports 0 chips and 50 gold.
  const bool chips = product.BalanceType() == "chip";
  _bus.Fire(ShopPurchaseCompletedSignal{.PurchaseSignal = {.TransactionId = statusInfo.NativeStoreTransactionID,
                                                           .ChipsGained = chips ? product.BalanceAmount() : 0,
                                                           .GoldGained = chips ? 0 : product.BalanceAmount()}});
}

void ShopPresenter::ShowReloadedPopup(Action onClose) {
  OrlundLog::LeaveBreadcrumbTrail();
  _popupService.ShowMessageDialog("Reloaded!", "Your purchase is complete.", "OK", std::move(onClose));
}

void StorePromotionPresenter::RegisterView(IPromotionView& view) {
  Presenter::RegisterView(view);
  _subscriptions += _promotionService.PromosUpdated.Subscribe([this] { OnPromotionsUpdated(); });
  _subscriptions += _promotionService.PromoEnded.Subscribe([this](const std::string& id) { OnPromotionEnds(id); });
  // Called once by hand for the promotions that the service already holds, which raise no event
  // for this view.
  OnPromotionsUpdated();
}

void StorePromotionPresenter::OnPromotionsUpdated() {
  const auto& promotions = _promotionService.Promotions();
  _view->SetPromotionActive(!promotions.empty());
  if (promotions.empty()) return;
  for (const Promotion& promotion : promotions) {
    if (promotion.Tag != Promotion::StoreTag) continue;
    // Each store promotion replaces the one before until one has a shop image. Of A without an
    // image, B with one and C, B is taken; if none has one, the last is. It is copied, so its id
    // can still be compared after the service's list changes.
    _mainPromo = promotion;
    if (promotion.Image(ImageType::SHOP)) break;
  }
  if (_mainPromo) _view->SetPromoView(*_mainPromo);
}

void StorePromotionPresenter::OnPromotionEnds(const std::string& id) {
  // The end of a promotion that is not on show leaves the view as it is.
  if (!_mainPromo || _mainPromo->Id != id) return;
  _mainPromo.reset();
  _view->OnPromotionEnds();
}

}  // namespace vorlix
