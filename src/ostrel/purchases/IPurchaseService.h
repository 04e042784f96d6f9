// Buys one product, with real money or with a balance, and shows the player nothing.
#pragma once

#include "ostrel/store_products/StoreProduct.h"
#include "platform/runtime/EnumNames.h"
#include "platform/runtime/Event.h"

namespace vorlix {

/// Real money needs `Ready`. The status stays `Ready` while a purchase runs.
enum class PurchaseServiceStatus { Uninitialized, Ready, Purchasing, NotAvailable };

/// The last three end a purchase.
enum class PurchaseStatus { Started, Pending, Completed, Cancelled, Error };
constexpr auto NamesOf(PurchaseStatus) {
  return std::array{"Started", "Pending", "Completed", "Cancelled", "Error"};
}

/// What an error means for the player's money: callers decide on it, and leave `Message` to the log.
enum class PurchaseError {
  None,
  /// Nothing was taken.
  NotTaken,
  /// Taken, and kept by the store until the backend can verify it: it is handed over again at the next start.
  VerificationPending,
  /// Taken, and refused for good by the backend: the store has closed it, and nothing was credited.
  VerificationRefused,
  /// Nothing was taken: the store cannot sign a payment, so none may begin.
  StoreCannotSign
};
constexpr auto NamesOf(PurchaseError) {
  return std::array{"None", "NotTaken", "VerificationPending", "VerificationRefused", "StoreCannotSign"};
}

/// A field that does not apply to the report is empty.
struct PurchaseStatusInfo {
  vorlix::PurchaseStatus PurchaseStatus = PurchaseStatus::Started;
  /// The cause of an error.
  std::string Message;
  /// Set for an error.
  PurchaseError Error = PurchaseError::None;
  /// Empty also for a payment that was handed over again.
  std::string OrderId;
  std::string Receipt;
  /// The ISO code of the money, or the balance type that paid.
  std::string LocalPaymentCurrency;
  double LocalPaymentPrice = 0;
  std::string NativeStoreTransactionID;
};

class IPurchaseService {
public:
  using StatusCallback = Callback<const PurchaseStatusInfo&>;

  virtual ~IPurchaseService() = default;

  virtual PurchaseServiceStatus Status() const = 0;

  /// Reports may come before this returns, and after the purchase has ended: the callback is kept until the next
  /// purchase replaces it. The buyer reloads the balance that it bought.
  virtual void PurchaseItem(const StoreProductPtr& product, StatusCallback statusCallback) = 0;
  /// Calls back when the attempt has ended, well or not; at once after one that went well.
  virtual void Setup(Action onCompleted) = 0;

  Event<PurchaseServiceStatus> StatusChanged;
};

}  // namespace vorlix
