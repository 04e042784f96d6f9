// The in-app billing kit of the platform's stores: a catalogue of products, payments, and payments kept pending until
// the game confirms them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/Callback.h"
#include "platform/runtime/EnumNames.h"

namespace vorlix {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
constexpr auto NamesOf(InitializationFailureReason) {
  return std::array{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
}

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
constexpr auto NamesOf(PurchaseFailureReason) {
  return std::array{"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
                    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
}

/// Pending keeps the payment open: the kit hands it over again after every initialisation until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductMetadata {
  std::string isoCurrencyCode;
  double localizedPrice = 0;
  std::string localizedTitle;
};

/// One product of the catalogue, as the store knows it.
struct BillingProduct {
  /// The id under which the game registered it.
  std::string DefinitionId;
  ProductMetadata Metadata;
  bool AvailableToPurchase = false;
  /// These two are set while a payment of it is being handed over.
  std::string Receipt;
  std::string TransactionID;
};

/// The products of one initialisation.
struct ConfigurationBuilder {
  struct Product {
    std::string Id;
    /// Store-specific id, to the names of the stores that use it. A product without any cannot be bought.
    std::map<std::string, std::vector<std::string>> StoreIds;
    /// The price that the store's console holds for it.
    ProductMetadata Metadata;
  };

  void AddProduct(std::string id, std::map<std::string, std::vector<std::string>> storeIds,
                  ProductMetadata metadata = {}) {
    Products.push_back({std::move(id), std::move(storeIds), std::move(metadata)});
  }

  std::vector<Product> Products;
};

class IStoreController {
public:
  virtual ~IStoreController() = default;

  /// Null for an id that was not registered.
  virtual const BillingProduct* WithID(const std::string& id) const = 0;
  /// One of the listener's two purchase callbacks follows, now or after a later initialisation. The store signs the
  /// payload into the payment's receipt, so that the backend can tell whose order a payment is for, even when it is
  /// handed over again after a restart.
  virtual void InitiatePurchase(const BillingProduct& product, const std::string& payload) = 0;
  /// Closes the payment for good.
  virtual void ConfirmPendingPurchase(const BillingProduct& product) = 0;
  /// Closes for good a payment that the game refused: nothing was delivered for it, and it is not handed over again.
  /// Unlike a confirmation, it tells the store that the payment was not honoured, so that the store can void it.
  virtual void RefusePendingPurchase(const BillingProduct& product) = 0;
  /// False when the store has no key to sign receipts with: a payment made then could never be verified, and the kit
  /// refuses to begin one.
  virtual bool SignsReceipts() const = 0;
};

/// Every callback comes in a frame of its own, never inside a call of the kit.
class IStoreListener {
public:
  virtual ~IStoreListener() = default;

  virtual void OnInitialized(IStoreController& controller) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const BillingProduct& product) = 0;
  /// No money was taken.
  virtual void OnPurchaseFailed(const BillingProduct& product, PurchaseFailureReason reason) = 0;
};

class IBilling {
public:
  virtual ~IBilling() = default;

  /// The listener must outlive the kit. Exactly one of the two initialisation callbacks follows.
  virtual void Initialize(IStoreListener& listener, ConfigurationBuilder configuration) = 0;
};

}  // namespace vorlix
