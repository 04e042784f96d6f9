/*
 * Runs the looks sub-screen: it fetches the list, shows it, and takes a click on the select button
 * through wearing, buying or topping up. One click is handled at a time: OnSelectClicked() drops
 * the subscription, and each path either leaves the screen or comes back to ListenToSelect(). An
 * owned look goes to SelectLook(); any other goes to AttemptPurchase(), which buys it or, after a
 * question, offers a currency pack and then tries again. Callbacks that touch the presenter are
 * wrapped by `_lifetime`, since answers can come after the shop has closed.
 */
#include "modules/fresh_looks/internal/FreshLooksPresenter.h"

#include <fmt/format.h>

#include <cmath>

#include "modules/account/KstUser.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

using FreshLooksCrashAnalyticsFlow::FreshLooks;

// Returns a reference, so the price for a look without one is a static that outlives the call.
const ProductPrice& PriceOf(const IFreshLooksDataModel& look) {
  static const ProductPrice free{};
  const ProductPrice* const price = look.Product()->Price();
  return price ? *price : free;
}

// The currencies that AttemptPurchase() checks against the balance; a look in another one goes
// straight to the purchase.
bool IsBalanceCurrency(const std::string& code) {
  return code == "chip" || code == "gold";
}

}  // namespace

FreshLooksPresenter::FreshLooksPresenter(IFreshLooksService& looks, IScreenManager& screens, IPopupService& popups,
                                         std::shared_ptr<IInteractivePurchaseService> purchases,
                                         IPurchaseService& purchaseService, ShopHelper& shopHelper,
                                         IBalanceModel& balanceModel, IBalanceService& balanceService,
                                         IUserModel& userModel)
    : _looks(looks),
      _screens(screens),
      _popups(popups),
      _purchases(std::move(purchases)),
      _purchaseService(purchaseService),
      _shopHelper(shopHelper),
      _balanceModel(balanceModel),
      _balanceService(balanceService),
      _userModel(userModel) {}

template <class... Args>
auto FreshLooksPresenter::AfterSpinner(std::function<void(Args...)> then) {
  // Captures the screen manager itself and not `this`, so the spinner goes even when the presenter
  // is gone; only `then` is guarded. The screen manager must therefore outlive the request.
  return [&screens = _screens, guarded = _lifetime.Guard(std::move(then))](Args... args) {
    screens.HideSpinner();
    guarded(args...);
  };
}

void FreshLooksPresenter::RegisterView(IFreshLooksView& view) {
  Presenter::RegisterView(view);
  OrlundLog::BeginUserFlow(FreshLooks);
  // The button is heard before the fetch has answered; OnSelectClicked() ignores a click while the
  // list is empty.
  ListenToSelect();
  _screens.ShowSpinner("");
  _looks.FetchFreshLooks(AfterSpinner(std::function<void()>([this] {
                           // The cast gives null for another kind of user; then no look matches
                           // and none counts as worn.
                           const auto* const user = dynamic_cast<const IKstUser*>(&_userModel.User());
                           const auto& looks = _looks.FreshLooks();
                           const auto worn = std::ranges::find_if(looks, [&](const FreshLookPtr& look) {
                             return user && look->Product()->AvatarId() == user->Avatar();
                           });
                           const int wornIndex = worn == looks.end() ? -1 : static_cast<int>(worn - looks.begin());
                           // With no look worn, `wornIndex` is -1 and the carousel starts at look
                           // 0; with look 3 worn, both numbers are 3.
                           _view->SetItems(std::max(wornIndex, 0), looks, wornIndex);
                         })),
                         AfterSpinner(std::function<void()>([this] {
                           OrlundLog::FailUserFlow(FreshLooks);
                           // The sub-screen is left only when the player closes the message.
                           _popups.ShowMessageDialog("Oops", "We couldn't load the Fresh Looks.", "OK",
                                                     _lifetime.Guard([this] { _view->ClickBack(); }));
                         })));
}

void FreshLooksPresenter::Dispose() {
  // Stops the clicks first, so that none can start a new flow while the presenter is being taken
  // down.
  _selectClicked.Cancel();
  Presenter::Dispose();
  OrlundLog::EndUserFlow(FreshLooks);
}

void FreshLooksPresenter::ListenToSelect() {
  _selectClicked = _view->SelectClicked.Subscribe([this](int index) { OnSelectClicked(index); });
}

void FreshLooksPresenter::OnSelectClicked(int index) {
  const auto& looks = _looks.FreshLooks();
  if (looks.empty()) return;
  // Until this flow ends, the button does nothing.
  _selectClicked.Cancel();
  // A copy of the pointer, not a reference into the list: the flow outlasts this call, and a new
  // fetch replaces the list. The remainder keeps the index inside it: 22 with 20 looks is look 2.
  const FreshLookPtr look = looks[static_cast<std::size_t>(index) % looks.size()];
  look->Owned() ? SelectLook(look) : AttemptPurchase(look);
}

// Reached for a look already owned and for one just bought. Success leaves the sub-screen, so the
// button isn't listened to again; failure stays, and the view is told that the look is owned
// because it may have been bought a moment ago.
void FreshLooksPresenter::SelectLook(const FreshLookPtr& look) {
  OrlundLog::LeaveBreadcrumbTrail();
  _screens.ShowSpinner("");
  const AvatarProduct& product = *look->Product();
  _looks.SelectFreshLook(
      product.AvatarId(), product.AvatarName(), product.AvatarTheme(),
      AfterSpinner(std::function<void()>([this] { _view->ClickBack(); })), AfterSpinner(std::function<void()>([this] {
        _popups.ShowMessageDialog("Oops", "We couldn't set your current look. Please, try again later.", "OK",
                                  _lifetime.Guard([this] {
                                    _view->MarkSelectedAsOwned();
                                    ListenToSelect();
                                  }));
      })));
}

void FreshLooksPresenter::AttemptPurchase(const FreshLookPtr& look) {
  OrlundLog::LeaveBreadcrumbTrail();
  const ProductPrice& price = PriceOf(*look);
  // A balance equal to the price is enough: 100 chips buy a look that costs 100. Having 40 leads
  // to the dialog below, which asks for 60 more.
  if (!IsBalanceCurrency(price.currencyCode) ||
      price.amount <= static_cast<double>(_balanceModel.GetBalance(price.currencyCode))) {
    return BuyLook(look);
  }
  // A pack is offered only once the player knows that it is the currency they lack, and how much of it.
  const auto have = _balanceModel.GetBalance(price.currencyCode);
  // Rounded up, so that the dialog never names too small a cost: 99.5 is shown as 100.
  const auto cost = static_cast<std::int64_t>(std::ceil(price.amount));
  _popups.ShowYesNoDialog(
      "Not enough " + price.currencyCode,
      fmt::format("\"{}\" costs {} {} and you have {}: you need {} more {}.", look->Product()->AvatarName(),
                  FormattingTools::FormatCoins(cost), price.currencyCode, FormattingTools::FormatCoins(have),
                  FormattingTools::FormatCoins(cost - have), price.currencyCode),
      "GET " + text::ToUpper(price.currencyCode), "NOT NOW", _lifetime.Guard([this, look] { FindCurrencyPack(look); }),
      _lifetime.Guard([this] { ListenToSelect(); }));
}

void FreshLooksPresenter::FindCurrencyPack(const FreshLookPtr& look) {
  // The store's products are fetched once for each presenter. A failed fetch stores nothing, so
  // the next try asks again.
  if (_shopProducts) return OfferCurrencyPack(look);
  _screens.ShowSpinner("");
  _shopHelper.GetProducts(
      AfterSpinner(std::function<void(const StoreProducts&)>([this, look](const StoreProducts& products) {
        _shopProducts = products;
        OfferCurrencyPack(look);
      })),
      AfterSpinner(std::function<void()>(
          [this] { ShowFailure("Connection error", "We couldn't connect to the store. Please, try again later."); })));
}

void FreshLooksPresenter::BuyLook(const FreshLookPtr& look) {
  // The interactive purchase is only for looks that cost something.
  if (PriceOf(*look).amount <= 0) return TakeFreeLook(look);
  OrlundLog::LeaveBreadcrumbTrail();
  const std::string currency = PriceOf(*look).currencyCode;
  // The look is the player's once paid for; the counter is put right even when the shop has closed meanwhile.
  auto completed = [&balances = _balanceService, currency, select = _lifetime.Guard([this, look] { SelectLook(look); }),
                    failed = _lifetime.Guard([this] { ListenToSelect(); })](const std::string&) {
    // The look is put on whatever the loaded balance is, but only once it has loaded, so the
    // counter is right before the sub-screen closes. `balances` is used without a guard and must
    // outlive the purchase.
    balances.LoadBalanceAsync(
        currency, [select](std::int64_t) { select(); }, failed);
  };
  // Of the last two callbacks, the first returns to the button without a word and the second
  // explains the failure before doing so.
  _purchases->PurchaseItem(look->Product(), "The avatar " + look->Product()->Name() + " is yours!",
                           std::move(completed), _lifetime.Guard([this] { ListenToSelect(); }),
                           _lifetime.Guard([this](const std::string&) {
                             ShowFailure("Oops", "We couldn't get your fresh look. Please, try again later.");
                           }));
}

void FreshLooksPresenter::TakeFreeLook(const FreshLookPtr& look) {
  OrlundLog::LeaveBreadcrumbTrail();
  _screens.ShowSpinner("");
  // The first report that ends the purchase decides; a later one, such as a failed cancellation, is not the player's.
  const auto ended = AfterSpinner(std::function<void(PurchaseStatus)>([this, look](PurchaseStatus status) {
    if (status == PurchaseStatus::Completed) return SelectLook(look);
    if (status == PurchaseStatus::Cancelled) return ListenToSelect();
    ShowFailure("Oops", "We couldn't get your fresh look. Please, try again later.");
  }));
  _purchaseService.PurchaseItem(look->Product(),
                                [ended, over = std::make_shared<bool>(false)](const PurchaseStatusInfo& info) {
                                  if (info.PurchaseStatus < PurchaseStatus::Completed || std::exchange(*over, true))
                                    return;
                                  ended(info.PurchaseStatus);
                                });
}

void FreshLooksPresenter::OfferCurrencyPack(const FreshLookPtr& look) {
  OrlundLog::LeaveBreadcrumbTrail();
  const ProductPrice& price = PriceOf(*look);
  const std::string currency = price.currencyCode;
  const std::int64_t missing = static_cast<std::int64_t>(price.amount) - _balanceModel.GetBalance(currency);
  ShopHelper::CurrencyProductPtr pack =
      ShopHelper::GetCheapestVirtualCurrencyProductOverAmount(*_shopProducts, missing, currency);
  // When no single pack covers what is missing, the biggest is offered. The player may still be
  // short after buying it; AttemptPurchase() then compares again and asks about the rest.
  if (!pack) pack = ShopHelper::GetBiggestVirtualCurrencyProduct(*_shopProducts, currency);
  // With no pack in this currency the flow ends without a message.
  if (!pack) return ListenToSelect();
  // A negative balance is not taken as an answer: the flow ends there instead of trying the
  // purchase again. The load itself isn't guarded, so the balance is refreshed even after the shop
  // has closed.
  auto completed = [&balances = _balanceService, currency, retry = _lifetime.Guard([this, look](std::int64_t balance) {
    balance >= 0 ? AttemptPurchase(look) : ListenToSelect();
  }),
                    failed = _lifetime.Guard([this] { ListenToSelect(); })](const std::string&) {
    balances.LoadBalanceAsync(currency, retry, failed);
  };
  // The pack's purchase leads back to the look: `completed` loads the new balance, and `retry`
  // goes through AttemptPurchase() once more.
  _purchases->PurchaseItem(pack, "Now get that avatar!", std::move(completed),
                           _lifetime.Guard([this] { ListenToSelect(); }), _lifetime.Guard([this](const std::string&) {
                             ShowFailure("Oops", "We couldn't get your package. Please, try again later.");
                           }));
}

void FreshLooksPresenter::ShowFailure(const std::string& title, const std::string& message) {
  _popups.ShowMessageDialog(title, message, "OK", _lifetime.Guard([this] { ListenToSelect(); }));
}

}  // namespace vorlix
