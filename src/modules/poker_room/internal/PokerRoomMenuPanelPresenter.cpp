/*
 * Decides when and how a ring game player gets more chips. Button clicks, hand ends and state
 * changes compare Need, what the stack lacks of the least buy-in, with the bank balance. If the
 * bank covers it, the flow ends in AddChips; otherwise it goes to the store or to the busto offer,
 * whose purchases reload the balance before topping up. Three flags carry decisions between
 * events: a top-up waiting for the hand's end, automatic top-ups, and a prompt already shown.
 */
#include "modules/poker_room/internal/PokerRoomMenuPanelPresenter.h"

#include "modules/catalogue/CatalogueProducts.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker/PokerProductsModel.h"
#include "modules/poker_room/BustoParams.h"
#include "modules/shop/ShopHelper.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/purchases/IInteractivePurchaseService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/utils/FormattingTools.h"

namespace vorlix {
namespace {

/// What the stack lacks of the table's least buy-in.
std::int64_t NeedOf(const PokerModel& model) {
  // Negative once the stack exceeds the least buy-in; zero as long as there is no state.
  const GameStatePtr& state = model.State();
  return state ? state->table_config.buyin_min - state->stack : 0;
}

}  // namespace

PokerRoomMenuPanelPresenter::PokerRoomMenuPanelPresenter(MenuPanelSettings settings, PokerProductsModel* products,
                                                         ShopHelper* shop,
                                                         std::shared_ptr<IInteractivePurchaseService> purchases,
                                                         PokerModel& model, IPokerService& poker,
                                                         IBalanceModel& balances, IBalanceService& balanceService,
                                                         IScreenManager& screens, IFeatureConfigModel& featureConfig)
    : _settings(std::move(settings)),
      _products(products),
      _shop(shop),
      _purchases(std::move(purchases)),
      _model(model),
      _poker(poker),
      _balances(balances),
      _balanceService(balanceService),
      _screens(screens),
      _featureConfig(featureConfig) {}

void PokerRoomMenuPanelPresenter::RegisterView(PokerRoomMenuPanelView& view) {
  Presenter::RegisterView(view);
  // There are no top-ups in a Sit-n-Go.
  if (_model.IsTournament) return;
  _subscriptions += view.AddChipsButtonClicked.Subscribe([this] { OnAddChipsButtonClicked(); });
  _subscriptions += _model.HandEnded.Subscribe([this] { OnHandEnded(); });
  _subscriptions += _model.StateChanged.Subscribe([this] { OnState(); });
  _subscriptions += _model.AddChipsRequested.Subscribe([this] { OnAddChipsButtonClicked(); });
  // The products model holds this callback beyond the presenter's own subscriptions, so Dispose
  // has to clear it.
  if (_products) _products->TestBustoProduct = _lifetime.Guard([this] { OpenBustoPopup(/*unasked=*/false); });
}

void PokerRoomMenuPanelPresenter::Dispose() {
  Presenter::Dispose();
  _autoAddChips = false;
  if (_products) _products->TestBustoProduct = {};
}

std::int64_t PokerRoomMenuPanelPresenter::Balance() const {
  return _balances.GetBalance();
}

std::int64_t PokerRoomMenuPanelPresenter::Need() const {
  return NeedOf(_model);
}

std::int64_t PokerRoomMenuPanelPresenter::TopUp() const {
  const GameStatePtr& state = _model.State();
  // Capped by both the table and the bank. With a maximum of 2000, a stack of 500 and a balance of
  // 1000 it is 1000, not 1500. A stack over the maximum makes it negative, so callers check the
  // sign.
  return state ? std::min(state->table_config.buyin_max - state->stack, Balance()) : 0;
}

void PokerRoomMenuPanelPresenter::OnAddChipsButtonClicked() {
  if (!_model.State()) return;
  // A balance equal to the need also counts as too little, here and in the other checks against
  // Need.
  if (Need() >= Balance()) return LoadStoreAndTriggerPurchase();
  const std::int64_t topUp = TopUp();
  if (topUp <= 0) return _view->ShowOverMaxBuyInPopup();
  _view->ShowAddChipsPopup(topUp, _lifetime.Guard([this] { SetToAddChips(); }));
}

void PokerRoomMenuPanelPresenter::SetToAddChips() {
  // The prompt has been answered, so OnState may ask again the next time the stack is empty.
  _addChipsPopupOpened = false;
  // Chips go in at once if no hand is being played or the player is not sitting in it. Otherwise
  // the request waits for OnHandEnded.
  if (_model.HandHasEnded() || _model.IsWaitingForPlayers() || !_model.IsSitting()) return AddChips();
  _addChipsRequested = true;
  _view->ShowAddChipsLaterPopup();
}

void PokerRoomMenuPanelPresenter::AddChips() {
  const std::int64_t amount = TopUp();
  // After a win the stack may have grown past the maximum, and a top-up would take chips away.
  if (amount <= 0) return;
  // The bank is lowered in the callback, not when the request goes out. The captured amount keeps
  // the deduction equal to what was sent, even if the stack or balance has changed meanwhile.
  _poker.SendAddChips(amount, _lifetime.Guard([this, amount] {
    if (!_autoAddChips) _view->ShowAutoAddChipsPopup(_lifetime.Guard([this] { _autoAddChips = true; }));
    _balances.AdjustBalance(-amount);
  }));
}

void PokerRoomMenuPanelPresenter::OnHandEnded() {
  // A top-up asked for by hand goes before the automatic one, and clearing the flag first makes
  // one request add chips once.
  if (_addChipsRequested) {
    _addChipsRequested = false;
    AddChips();
  } else if (_autoAddChips) {
    AutoAddChips();
  }
}

void PokerRoomMenuPanelPresenter::AutoAddChips() {
  const GameStatePtr& state = _model.State();
  // With a big blind of 20, a stack of 19 is topped up and one of 20 is left alone.
  if (!state || state->stack >= state->table_config.big_blind) return;
  if (Need() < Balance()) return AddChips();
  // The flag keeps the offer from opening again after each further hand while the first one is
  // unanswered.
  if (!_addChipsPopupOpened) {
    OpenBustoPopup();
    _addChipsPopupOpened = true;
  }
}

void PokerRoomMenuPanelPresenter::OnState() {
  const GameStatePtr& state = _model.State();
  // Prompts a player who is out of chips as a new hand starts. A bet still on the table means the
  // empty stack is an all in, not a bust.
  if (!state || !_model.IsStartingNewHand() || !_model.IsStackEmpty() || state->bet != 0 || _model.IsSitting() ||
      _addChipsPopupOpened) {
    return;
  }
  if (Need() < Balance()) {
    _view->ShowAddChipsPopup(TopUp(), _lifetime.Guard([this] { SetToAddChips(); }), /*unasked=*/true);
  } else {
    OpenBustoPopup();
  }
  // A prompt declined with "NO" leaves this set, so that it is not asked again at this table.
  _addChipsPopupOpened = true;
}

void PokerRoomMenuPanelPresenter::OpenBustoPopup(bool unasked) {
  const auto leave = _lifetime.Guard([this] { _view->LeaveRoom(); });
  // Both settings are optional values, and a missing one is treated like a missing store. Only a
  // value present and false leads to the ordinary store purchase instead.
  const std::optional<int> seconds = _featureConfig.TryGetConfigValueAsInt(_settings.BustoTimerKey);
  const std::optional<bool> enabled = _featureConfig.TryGetConfigValueAsBool(_settings.BustoEnabledKey);
  if (!_products || !_purchases || !_products->IsBustoProductUpdated() || !seconds || !enabled) {
    _view->ShowStoreConnectionFailurePopup(leave);
    return;
  }
  if (!*enabled) return LoadStoreAndTriggerPurchase();
  const StoreProductPtr product = _products->BustoProduct();
  if (!product) {
    _view->ShowStoreConnectionFailurePopup(leave);
    return;
  }
  // The offer's own texts are attributes of its product.
  const auto* const offer = dynamic_cast<const BustoProduct*>(product.get());
  // Without a caption the product's name is the title, and a product of another type shows an old
  // price of zero.
  const std::string caption = offer ? offer->Caption() : "";
  const double oldPrice = offer ? offer->OldPrice() : 0;
  const ProductPrice* price = product->Price();
  auto params = std::make_shared<BustoParams>(*seconds, caption.empty() ? product->Name() : caption,
                                              FormattingTools::FormatDollars(oldPrice),
                                              FormattingTools::FormatDollars(price ? price->amount : 0));
  // Made when a hand ends, it waits behind whatever the game has to show first, such as a level's rewards.
  if (unasked) {
    params->Unasked = true;
    // Uses NeedOf with the two models instead of Need, so the check does not hold on to the
    // presenter while the popup waits.
    params->StillWanted = [&model = _model, &balances = _balances] { return NeedOf(model) >= balances.GetBalance(); };
  }
  _purchases->PurchaseItem(_settings.BustoPopupId, params, product, _settings.CompleteBustoPurchaseText,
                           _lifetime.Guard([this](const std::string&) {
                             // TopUp is capped by the balance, so the bought chips must be loaded
                             // before AddChips works out the amount.
                             _balanceService.LoadBalanceAsync(KSTBalanceType::CHIP,
                                                              _lifetime.Guard([this](std::int64_t) {
                                                                AddChips();
                                                                // Cleared after the chips are requested, so that a
                                                                // state change during the load does not bring up a
                                                                // second prompt.
                                                                _addChipsPopupOpened = false;
                                                              }));
                           }),
                           _lifetime.Guard([this] {
                             _addChipsPopupOpened = false;
                             // Withdrawn, as the bank can pay for the stack after all.
                             if (Need() < Balance()) return AddChips();
                             // The stack is empty and the bank cannot refill it, so the player
                             // gives up the table.
                             _view->LeaveRoom();
                           }),
                           _lifetime.Guard([this](const std::string&) {
                             _addChipsPopupOpened = false;
                             _view->ShowPurchaseFailurePopup(_lifetime.Guard([this] { _view->LeaveRoom(); }));
                           }));
}

void PokerRoomMenuPanelPresenter::LoadStoreAndTriggerPurchase() {
  // The product list is loaded once and kept for this presenter's further purchases.
  if (_storeProducts) return TriggerBalancePurchase();
  if (!_shop || !_purchases) {
    _view->ShowStoreConnectionFailurePopup({});
    return;
  }
  _screens.ShowSpinner();
  _shop->GetProducts(_lifetime.Guard([this](const StoreProducts& products) {
    // The spinner was shown before the request, so both outcomes hide it before showing anything
    // else.
    _screens.HideSpinner();
    // Has to be stored first, as TriggerBalancePurchase reads the optional without checking it.
    _storeProducts = products;
    TriggerBalancePurchase();
  }),
                     _lifetime.Guard([this] {
                       _screens.HideSpinner();
                       _view->ShowStoreConnectionFailurePopup({});
                     }));
}

void PokerRoomMenuPanelPresenter::TriggerBalancePurchase() {
  // Looks for the cheapest chip product that covers the need, and falls back on the biggest when
  // there is none. With no chip product at all, nothing opens.
  StoreProductPtr product =
      ShopHelper::GetCheapestVirtualCurrencyProductOverAmount(*_storeProducts, Need(), KSTBalanceType::CHIP);
  if (!product) product = ShopHelper::GetBiggestVirtualCurrencyProduct(*_storeProducts, KSTBalanceType::CHIP);
  if (!product) return;
  _purchases->PurchaseItem(product, "Your chips are in your account!", _lifetime.Guard([this](const std::string&) {
    _balanceService.LoadBalanceAsync(KSTBalanceType::CHIP, _lifetime.Guard([this](std::int64_t balance) {
      // A negative balance adds nothing. Going through SetToAddChips makes chips bought in the
      // middle of a hand wait for its end.
      if (balance >= 0) SetToAddChips();
    }));
  }),
                           {}, _lifetime.Guard([this](const std::string&) { _view->ShowPurchaseFailurePopup({}); }));
}

}  // namespace vorlix
