/*
 * Runs a scratch card popup as a cycle of callbacks: fetch a ticket, enable scratching, claim the
 * card once it is cleared, reveal the result, then fetch again or sell a pack. The ticket, the
 * revealed flag and the forced purchase flag carry the state between these steps and decide where
 * the player goes after a purchase succeeds, is cancelled or fails. Inject belongs before
 * RegisterView, which starts the first fetch and may lead straight to a purchase.
 */
#include "modules/scratchers/internal/ScratcherPresenter.h"

#include "ostrel/logging/OrlundLog.h"
#include "ostrel/purchases/IInteractivePurchaseService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/store/IStoreService.h"

namespace vorlix {
namespace {

// Begin and end of the user flow share this value, so that both name the same flow.
constexpr CrashAnalyticsFlow ScratchersFlow{"SCRATCHERS"};

}  // namespace

ScratcherPresenter::ScratcherPresenter(IScratchersService& service, IScreenManager& screens, IPopupService& popups)
    : _service(service), _screens(screens), _popups(popups) {}

void ScratcherPresenter::Inject(Container& container) {
  if (container.Has<IInteractivePurchaseService>()) _purchases = container.Make<IInteractivePurchaseService>();
  _store = container.TryGet<IStoreService>();
  if (_store) {
    // Fetched ahead of need. A failure is ignored here, since OnBuyClicked asks again while the
    // cache is empty.
    _store->GetProductBySkuAsync(ScratchersPackSku,
                                 [cache = _productCache](const StoreProductPtr& product) { *cache = product; }, {});
  }
}

void ScratcherPresenter::RegisterView(ScratcherView& view) {
  Presenter::RegisterView(view);
  _registered = true;
  _subscriptions += view.BuyClicked.Subscribe([this] { OnBuyClicked(); });
  _subscriptions += view.PlayAgainClicked.Subscribe([this] { OnPlayAgainClicked(); });
  _subscriptions += view.AllPointsErased.Subscribe([this] { OnScratcherFinished(); });
  // The card stays locked until OnScratchersFetched has a ticket to put on it.
  view.EnableScratch(false);
  Fetch();
  OrlundLog::BeginUserFlow(ScratchersFlow);
}

void ScratcherPresenter::Fetch() {
  _screens.ShowSpinner();
  _service.FetchNextScratcher(_lifetime.Guard([this] { OnScratchersFetched(); }),
                              _lifetime.Guard([this] { OnScratchersFetchFail(); }));
}

void ScratcherPresenter::OnScratchersFetched() {
  OrlundLog::LeaveBreadcrumbTrail();
  _screens.HideSpinner();
  // A copy, so the claim and the reveal work with this card even if the service has moved on to
  // another.
  _ticket = _service.CurrentScratcher();
  _resultRevealed = false;
  if (!_ticket) {
    // A fetch that succeeds without a ticket means none are left. The flag makes a successful
    // purchase deal a new card, as there is none to return to.
    _forcedPurchase = true;
    return OnBuyClicked();
  }
  // A card that cannot fill every cell is not one that the player can be shown.
  if (_ticket->Values.size() < _view->ValueCells()) {
    OrlundLog::LogError("ScratchersService::FetchNextScratcher - Next Scratcher fetch failed. Too few values");
    // Treated like a failed fetch: the spinner is hidden again, which does the same work twice,
    // and the dialog closes the popup.
    return OnScratchersFetchFail();
  }
  _view->ResetScratcher();
  _view->EnableScratch(true);
  _view->SetValues(_service.FreeScratchersPending(), _service.ScratchersLeft(), *_ticket);
}

void ScratcherPresenter::OnScratcherFinished() {
  // The flag is set before the claim is sent, so a repeated AllPointsErased cannot claim the same
  // card twice. It stays set if the claim fails.
  if (std::exchange(_resultRevealed, true) || !_ticket) return;
  _screens.ShowSpinner();
  _service.ClaimScratcher(*_ticket, _lifetime.Guard([this] { OnClaimSuccess(); }),
                          _lifetime.Guard([this] { OnClaimFail(); }));
}

void ScratcherPresenter::OnClaimSuccess() {
  OrlundLog::LeaveBreadcrumbTrail();
  _screens.HideSpinner();
  _view->EnableScratch(false);
  _view->RevealResult(_service.FreeScratchersPending(), _service.ScratchersLeft(), *_ticket);
  // The chips fly for a winning card only, after its result is shown.
  if (_ticket->IsWin) _view->TriggerChipsFx(_ticket->Reward);
}

void ScratcherPresenter::OnClaimFail() {
  OrlundLog::LeaveBreadcrumbTrail();
  _screens.HideSpinner();
  _view->EnableScratch(false);
  _popups.ShowMessageDialog("Oops", "We couldn't collect your scratcher prize. Try again later.", "OK",
                            _lifetime.Guard([this] { _view->StartClosePopup(); }));
}

void ScratcherPresenter::OnScratchersFetchFail() {
  OrlundLog::LeaveBreadcrumbTrail();
  _screens.HideSpinner();
  _popups.ShowMessageDialog("Oops", "We couldn't get your next scratcher. Try again later.", "OK",
                            _lifetime.Guard([this] { _view->StartClosePopup(); }));
}

void ScratcherPresenter::OnPlayAgainClicked() {
  OrlundLog::LeaveBreadcrumbTrail();
  _view->EnableScratch(false);
  Fetch();
}

void ScratcherPresenter::OnBuyClicked() {
  OrlundLog::LeaveBreadcrumbTrail();
  _view->EnableScratch(false);
  // The shared cache object always exists; the product pointer inside it is null until a lookup
  // has filled it.
  if (*_productCache) return PurchaseScratchers();
  if (!_store) return OnPurchaseError();
  _screens.ShowSpinner();
  _store->GetProductBySkuAsync(ScratchersPackSku, _lifetime.Guard([this](const StoreProductPtr& product) {
    *_productCache = product;
    _screens.HideSpinner();
    PurchaseScratchers();
  }),
                               _lifetime.Guard([this](const std::string&) {
                                 // The spinner goes before the error dialog opens, just as it goes
                                 // before the purchase starts on success.
                                 _screens.HideSpinner();
                                 OnPurchaseError();
                               }));
}

void ScratcherPresenter::PurchaseScratchers() {
  // Without a purchase service the player gets the same error dialog as after a failed purchase.
  if (!_purchases) return OnPurchaseError();
  _purchases->PurchaseItem(*_productCache, "Your purchase is ready! Enjoy your scratchers!",
                           _lifetime.Guard([this](const std::string&) { OnPurchaseSuccess(); }),
                           _lifetime.Guard([this] { OnPurchaseCancelled(); }),
                           _lifetime.Guard([this](const std::string&) { OnPurchaseError(); }));
}

void ScratcherPresenter::OnPurchaseSuccess() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Read before the refresh, which can raise the count: with 0 left and 5 after the refresh, a
  // later reading would miss that the player had run out.
  const bool lastTicket = _service.ScratchersLeft() == 0;
  const bool forced = std::exchange(_forcedPurchase, false);
  _service.RefreshScratchersBalance(_lifetime.Guard([this, lastTicket, forced] {
    // A player who had run out gets a new card. One who bought with, say, 3 left sees the new
    // count and goes back through ResumeCard.
    if (forced || lastTicket) return OnPlayAgainClicked();
    _view->SetScratchersLeft(_service.ScratchersLeft());
    ResumeCard();
  }),
                                    _lifetime.Guard([this] { _view->StartClosePopup(); }), /*showReconnectPopup=*/true);
}

void ScratcherPresenter::OnPurchaseCancelled() {
  OrlundLog::LeaveBreadcrumbTrail();
  // Cleared so that a later purchase, made by choice, is not taken for a forced one.
  _forcedPurchase = false;
  ResumeOrClose();
}

void ScratcherPresenter::OnPurchaseError() {
  OrlundLog::LeaveBreadcrumbTrail();
  _forcedPurchase = false;
  // The player is sent back only after closing the dialog, by the same route as a cancelled
  // purchase.
  _popups.ShowMessageDialog("Oops", "There was a problem with your purchase. Please, try again later.", "OK",
                            _lifetime.Guard([this] { ResumeOrClose(); }));
}

// Back from a purchase that was not made: to the card that the player left, or to the dashboard when no card was shown.
void ScratcherPresenter::ResumeOrClose() {
  if (!_ticket) return _view->StartClosePopup();
  // The last card's result stays on show, with its offer of more tickets.
  if (_resultRevealed && _service.ScratchersLeft() == 0) return;
  ResumeCard();
}

void ScratcherPresenter::ResumeCard() {
  // A card whose result is on show has been claimed: covering it again would let the player scratch for nothing.
  if (_resultRevealed) return OnPlayAgainClicked();
  // The card is covered again but keeps its ticket and printed values, so scratching starts over
  // on the same card.
  _view->ResetScratcher();
  _view->EnableScratch(true);
}

void ScratcherPresenter::Dispose() {
  Presenter::Dispose();
  // Ends the flow only if RegisterView began one, and only once however often Dispose is called.
  if (std::exchange(_registered, false)) OrlundLog::EndUserFlow(ScratchersFlow);
}

}  // namespace vorlix
