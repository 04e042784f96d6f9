// The interactive purchase service: the question, the spinner, "Purchase Complete!", and three outcomes for the buyer.
#pragma once

#include "ostrel/purchases/IInteractivePurchaseService.h"
#include "ostrel/purchases/IPurchaseService.h"

namespace vorlix {

class IPopupService;
class IScreenManager;

class InteractivePurchaseService final : public IInteractivePurchaseService {
public:
  static constexpr char PurchaseMessage[] = "Would you like to purchase {0} for {1} {2}?";
  /// What the player is told of a payment that the backend refused for good, and of a store that cannot sign one.
  static constexpr char RefusedTitle[] = "Payment not verified";
  static constexpr char RefusedMessage[] =
      "This payment could not be verified, so nothing was credited for it. It has been closed.";
  static constexpr char UnsignedTitle[] = "Purchases are off";
  static constexpr char UnsignedMessage[] =
      "The store has no key to sign payments with, so no purchase can begin. No money was taken.";

  InteractivePurchaseService(IPopupService& popupService, IScreenManager& screenManager,
                             IPurchaseService& purchaseService)
      : _popupService(popupService), _screenManager(screenManager), _purchaseService(purchaseService) {}

  void PurchaseItem(const StoreProductPtr& product, const std::string& successMessage,
                    CompleteCallback completeCallback, Action cancelledCallback, ErrorCallback errorCallback) override;
  void PurchaseItem(const StoreProductPtr& product, const std::string& title, const std::string& message,
                    QQuickItem* productArt, const std::string& footNote, const std::string& successMessage,
                    CompleteCallback completeCallback, Action cancelledCallback, ErrorCallback errorCallback) override;
  void PurchaseItem(const std::string& popupName, std::shared_ptr<InteractivePurchasePopupParams> paramsObject,
                    const StoreProductPtr& product, const std::string& successMessage,
                    CompleteCallback completeCallback, Action cancelledCallback, ErrorCallback errorCallback) override;

  bool PurchaseInProgress() const { return _productInProgress != nullptr; }

private:
  /// False, after cancelling the new call, while another purchase is in progress.
  bool SetupPurchase(const StoreProductPtr& product, const std::string& successMessage,
                     CompleteCallback completeCallback, Action cancelledCallback, ErrorCallback errorCallback);
  void OnPurchaseAccepted(int purchase);
  void OnPurchaseStatusChanged(int purchase, const PurchaseStatusInfo& info);
  void CompletePurchase(const std::string& transactionId);
  void CancelPurchase(int purchase);
  void CancelPurchaseWithError(const std::string& message);
  /// Tells the player why, and then ends the purchase for the buyer as one that did not happen.
  void EndPurchaseTold(const char* title, const char* message);
  void CleanUp();

  IPopupService& _popupService;
  IScreenManager& _screenManager;
  IPurchaseService& _purchaseService;
  StoreProductPtr _productInProgress;
  /// Counts the purchases, so that a late report of an ended one is ignored.
  int _purchase = 0;
  std::string _successMessage;
  CompleteCallback _completeCallback;
  Action _cancelledCallback;
  ErrorCallback _errorCallback;
  Lifetime _lifetime;
};

}  // namespace vorlix
