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

/// A field that does not apply to the report is empty.
struct PurchaseStatusInfo {
  vorlix::PurchaseStatus PurchaseStatus = PurchaseStatus::Started;
  /// The cause of an error.
  std::string Message;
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
