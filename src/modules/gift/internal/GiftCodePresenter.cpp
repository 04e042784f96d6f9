/*
 * Carries a typed code from the popup to the gift service and turns the outcome into view state.
 * Blank input is answered on the spot; otherwise busy stays set until the service reports back.
 * Success closes the popup and shows the reward, while failure frees the form again with a
 * message.
 */
#include "modules/gift/internal/GiftCodePresenter.h"

#include "modules/gift/GiftRedemption.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/Text.h"

namespace vorlix {

void GiftCodePresenter::RegisterView(GiftCodePopupView& view) {
  Presenter::RegisterView(view);
  _subscriptions += view.RedeemClicked.Subscribe([this](const std::string& code) { Redeem(code); });
  _subscriptions += view.CodeEdited.Subscribe([this] { OnCodeEdited(); });
}

// A word on the last try is old news once the player types again.
void GiftCodePresenter::OnCodeEdited() {
  // The progress text of a claim under way must survive further typing.
  if (_view->busy) return;
  _view->failed = false;
  _view->message = {};
}

void GiftCodePresenter::Redeem(std::string code) {
  code = std::string(text::Trim(code));
  if (code.empty()) {
    _view->failed = true;
    _view->message = "Type the code of your gift.";
    return;
  }
  _view->busy = true;
  _view->failed = false;
  _view->message = "Redeeming…";
  // Also if the popup has gone.
  const auto redeemed = [&balances = _balances, &popups = _popups,
                         closing = _lifetime.Guard([this] { _view->StartClosePopup(); })](const GiftReward& reward) {
    // Closing touches the view, so it goes through the lifetime guard; the reward display needs
    // only the captured services.
    closing();
    ShowGiftRedeemed(balances, popups, reward);
  };
  const auto failed = _lifetime.Guard([this] {
    _view->busy = false;
    _view->failed = true;
    _view->message = "That code is not valid, or has already been redeemed.";
  });
  _gifts.Redeem(code, redeemed, failed);
}

}  // namespace vorlix
