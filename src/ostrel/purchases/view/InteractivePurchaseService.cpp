/*
 * Takes one purchase at a time from a question to the player through to the buyer's callback. Each
 * PurchaseItem overload claims the service through SetupPurchase and shows its own dialog, whose
 * answers lead to OnPurchaseAccepted or CancelPurchase. An accepted purchase goes to the purchase
 * service, whose reports come back through OnPurchaseStatusChanged and end in completion,
 * cancellation or an error. The steps share `_productInProgress`, which marks the service as busy,
 * and `_purchase`, a number that each delayed callback carries and compares before it acts.
 * CleanUp empties the shared state, so an ending takes out the callback it needs first and calls
 * it last.
 */
#include "ostrel/purchases/view/InteractivePurchaseService.h"

#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/screens/view/MultiusePopUpView.h"

namespace vorlix {

void InteractivePurchaseService::PurchaseItem(const StoreProductPtr& product, const std::string& successMessage,
                                              CompleteCallback completeCallback, Action cancelledCallback,
                                              ErrorCallback errorCallback) {
  if (!SetupPurchase(product, successMessage, std::move(completeCallback), std::move(cancelledCallback),
                     std::move(errorCallback)))
    return;
  // Copied to a local so that the lambdas keep this purchase's number. Reading `_purchase` inside
  // them would give whatever number is current when the button is pressed, and an old dialog could
  // then answer for a newer purchase.
  const int purchase = _purchase;
  // A product without a price is still offered, with the default amount and currency code in the
  // question.
  const ProductPrice price = product->Price() ? *product->Price() : ProductPrice{};
  _popupService.ShowYesNoDialog("Purchase product",
                                fmt::format(fmt::runtime("Would you like to purchase {0} for {1} {2}?"),
                                            product->Name(), price.amount, price.currencyCode),
                                "Purchase", "Cancel",
                                _lifetime.Guard([this, purchase] { OnPurchaseAccepted(purchase); }),
                                _lifetime.Guard([this, purchase] { CancelPurchase(purchase); }));
}

void InteractivePurchaseService::PurchaseItem(const StoreProductPtr& product, const std::string& title,
                                              const std::string& message, QQuickItem* productArt,
                                              const std::string& footNote, const std::string& successMessage,
                                              CompleteCallback completeCallback, Action cancelledCallback,
                                              ErrorCallback errorCallback) {
  if (!SetupPurchase(product, successMessage, std::move(completeCallback), std::move(cancelledCallback),
                     std::move(errorCallback)))
    return;
  const int purchase = _purchase;
  // The two answers are built once because `cancel` serves both the left button and the separate
  // close button below. Should both run, the first changes the number in CleanUp and the second
  // finds no match, so the buyer is told once.
  const Action accept = _lifetime.Guard([this, purchase] { OnPurchaseAccepted(purchase); });
  const Action cancel = _lifetime.Guard([this, purchase] { CancelPurchase(purchase); });
  const MultiusePopUpParams params{.Type = MultiusePopUpView::PopUpType::TwoButtons,
                                   .Title = title,
                                   .Text = message,
                                   .LeftButtonText = "Cancel",
                                   .RightButtonText = FormatDollars(product->Price() ? product->Price()->amount : 0),
                                   .MiddleGameObject = productArt,
                                   .LeftButtonClicked = cancel,
                                   .RightButtonClicked = accept,
                                   .HasSeparatedCloseButton = true,
                                   .FootNote = footNote,
                                   .CloseButtonClicked = cancel};
  _popupService.ShowModalScreen("Canvas_UI_MultiusePopup", false, params);
}

void InteractivePurchaseService::PurchaseItem(const std::string& popupName,
                                              std::shared_ptr<InteractivePurchasePopupParams> paramsObject,
                                              const StoreProductPtr& product, const std::string& successMessage,
                                              CompleteCallback completeCallback, Action cancelledCallback,
                                              ErrorCallback errorCallback) {
  if (!SetupPurchase(product, successMessage, std::move(completeCallback), std::move(cancelledCallback),
                     std::move(errorCallback)))
    return;
  const int purchase = _purchase;
  // Joins two actions into one that runs them in order, so the popup's own handler acts before the
  // service does.
  const auto chain = [](Action first, Action then) {
    return Action([first = std::move(first), then = std::move(then)] {
      Call(first);
      Call(then);
    });
  };
  // The caller's object itself is changed, before the popup gets it. If it is passed in again for
  // a later purchase, the link added here is still in the chain, but its old number makes it do
  // nothing.
  paramsObject->StartPurchase =
      chain(paramsObject->StartPurchase, _lifetime.Guard([this, purchase] { OnPurchaseAccepted(purchase); }));
  paramsObject->CancelPurchase =
      chain(paramsObject->CancelPurchase, _lifetime.Guard([this, purchase] { CancelPurchase(purchase); }));
  if (paramsObject->Unasked) return _popupService.ShowUnaskedModalScreen(popupName, paramsObject);
  _popupService.ShowModalScreen(popupName, false, paramsObject);
}

bool InteractivePurchaseService::SetupPurchase(const StoreProductPtr& product, const std::string& successMessage,
                                               CompleteCallback completeCallback, Action cancelledCallback,
                                               ErrorCallback errorCallback) {
  // A refused call hears through its own cancelled callback, before PurchaseItem returns. The
  // stored product, number and callbacks are left alone, so the running purchase goes on
  // undisturbed.
  if (_productInProgress) {
    Call(cancelledCallback);
    return false;
  }
  _productInProgress = product;
  // Starting from 0, the first purchase gets 1. If the player declines, CleanUp moves the number
  // to 2 and the next purchase gets 3, so a callback that still carries 1 matches nothing.
  ++_purchase;
  _successMessage = successMessage;
  _completeCallback = std::move(completeCallback);
  _cancelledCallback = std::move(cancelledCallback);
  _errorCallback = std::move(errorCallback);
  return true;
}

// Runs when the player agrees. The purchase stays in progress with the same number, so the reports
// that follow can be matched to it.
void InteractivePurchaseService::OnPurchaseAccepted(int purchase) {
  if (purchase != _purchase || !_productInProgress) return;
  // The spinner goes up before the purchase service is called. If a report came back within that
  // call and ended the purchase, HideSpinner would otherwise run too early and leave the spinner
  // on the screen.
  _screenManager.ShowSpinner("");
  _purchaseService.PurchaseItem(_productInProgress, _lifetime.Guard([this, purchase](const PurchaseStatusInfo& info) {
    OnPurchaseStatusChanged(purchase, info);
  }));
}

void InteractivePurchaseService::OnPurchaseStatusChanged(int purchase, const PurchaseStatusInfo& info) {
  // The purchase service keeps reporting to its last callback after a purchase has ended.
  if (purchase != _purchase || !_productInProgress) return;
  // Started and Pending change nothing, so the spinner stays and the service remains busy until a
  // later report. Error alone goes on below the switch, where its cause decides how the purchase
  // ends.
  switch (info.PurchaseStatus) {
    case PurchaseStatus::Started:
    case PurchaseStatus::Pending: return;
    case PurchaseStatus::Completed: return CompletePurchase(info.NativeStoreTransactionID);
    case PurchaseStatus::Cancelled: return CancelPurchase(purchase);
    case PurchaseStatus::Error: break;
  }
  // The buyer's own failure dialog would say to try again, which these never allow.
  if (info.Error == PurchaseError::VerificationRefused) return EndPurchaseTold(RefusedTitle, RefusedMessage);
  if (info.Error == PurchaseError::StoreCannotSign) return EndPurchaseTold(UnsignedTitle, UnsignedMessage);
  // Any other error goes to the buyer's error callback with its message, and no dialog is shown
  // from here.
  CancelPurchaseWithError(info.Message);
}

// The buyer's cancelled callback runs rather than the error callback, and not until the dialog is
// dismissed. Until then `_productInProgress` stays set, so a new PurchaseItem call is turned away.
void InteractivePurchaseService::EndPurchaseTold(const char* title, const char* message) {
  _screenManager.HideSpinner();
  // Moving the number on makes further reports of this purchase stale at once, while the dialog
  // carries the new number. With purchase 1, reports hold 1, the dialog holds 2, and CleanUp then
  // makes it 3.
  const int purchase = ++_purchase;
  _popupService.ShowMessageDialog(title, message, "OK", _lifetime.Guard([this, purchase] {
    if (purchase != _purchase) return;
    // Taken out before CleanUp, which would empty it, and called after it. The service is free
    // again by then, so the callback may start another purchase straight away.
    const Action callback = std::exchange(_cancelledCallback, {});
    CleanUp();
    Call(callback);
  }));
}

void InteractivePurchaseService::CompletePurchase(const std::string& transactionId) {
  _screenManager.HideSpinner();
  // Ended at once, so that nothing else that the purchase service reports can end it again.
  const int purchase = ++_purchase;
  // The transaction id is captured by value, because the reference passed in may not outlive this
  // call while the dialog waits for the player. The buyer's complete callback gets it when the
  // dialog closes, not when the payment does.
  _popupService.ShowMessageDialog("Purchase Complete!", _successMessage, "OK",
                                  _lifetime.Guard([this, purchase, transactionId] {
                                    if (purchase != _purchase) return;
                                    const CompleteCallback callback = std::exchange(_completeCallback, {});
                                    CleanUp();
                                    Call(callback, transactionId);
                                  }));
}

// Serves both a declined dialog and a cancellation reported by the purchase service. The number is
// checked here because a dialog's buttons come straight to this method.
void InteractivePurchaseService::CancelPurchase(int purchase) {
  if (purchase != _purchase || !_productInProgress) return;
  const Action callback = std::exchange(_cancelledCallback, {});
  CleanUp();
  Call(callback);
}

// Makes no check of its own: OnPurchaseStatusChanged has already matched the number before it
// comes here.
void InteractivePurchaseService::CancelPurchaseWithError(const std::string& message) {
  const ErrorCallback callback = std::exchange(_errorCallback, {});
  CleanUp();
  Call(callback, message);
}

// Drops the callbacks without calling them, so a caller must first take out the one it means to
// run. The success message stays until the next SetupPurchase overwrites it.
void InteractivePurchaseService::CleanUp() {
  _productInProgress.reset();
  ++_purchase;
  _completeCallback = {};
  _cancelledCallback = {};
  _errorCallback = {};
  // Also reached when the player declines before any spinner was shown, so hiding must be harmless
  // without one.
  _screenManager.HideSpinner();
}

}  // namespace vorlix
