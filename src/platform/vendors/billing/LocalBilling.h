// A stand-in for the platform's store: a payment sheet that takes no real money, on which the player pays, cancels or
// has the payment declined. Payments stay pending in the preferences, across restarts, until the game confirms them
// or refuses them (which voids them), and each receipt is signed with the store's key, as a platform store signs its
// purchase data.
#pragma once

#include <deque>
#include <memory>

#include "platform/vendors/billing/IBilling.h"

namespace vorlix {

class IRandom;
class Preferences;
class Scene;
class Settings;

class LocalBilling final : public IBilling, private IStoreController {
public:
  enum class Outcome { Pay, Cancel, Decline };
  /// A receipt is {"sku", "transactionId", "orderId", "signature"}: the signature (RSA with SHA-256, in Base64) is over
  /// the JSON text of the first three, in that order. The order is the purchase's payload. The store signs when the
  /// player pays, so that nothing written into the preferences later can pass for a payment.
  struct Payment {
    std::string Sku;
    std::string TransactionId;
    std::string OrderId;
    std::string Signature;
  };

  /// The template's root is a PaymentSheetView. The setting "billing.signingKey" holds the store's private key (PEM);
  /// without one that signs, no payment can begin.
  LocalBilling(std::string sheetTemplate, const Settings& settings, Scene& scene, Preferences& preferences,
               IRandom& random);

  void Initialize(IStoreListener& listener, ConfigurationBuilder configuration) override;

  /// The next purchases take these outcomes, in order, without showing the sheet.
  void Script(std::vector<Outcome> outcomes);
  /// Paid, and not confirmed yet.
  std::vector<Payment> PendingPayments() const;
  /// Refused by the game, and so voided: the player was given the money back.
  std::vector<Payment> VoidedPayments() const;

private:
  const BillingProduct* WithID(const std::string& id) const override;
  void InitiatePurchase(const BillingProduct& product, const std::string& payload) override;
  void ConfirmPendingPurchase(const BillingProduct& product) override;
  void RefusePendingPurchase(const BillingProduct& product) override;
  bool SignsReceipts() const override;

  void Conclude(const std::string& sku, const std::string& payload, Outcome outcome);
  void HandOver(const Payment& payment);
  std::vector<Payment> Stored(const char* key) const;
  void Store(const char* key, const std::vector<Payment>& payments);
  /// Takes the payment of the product out of those pending, and gives it.
  std::optional<Payment> Close(const BillingProduct& product);
  std::string SignatureOf(const Payment& payment) const;

  std::string _sheetTemplate;
  std::string _signingKey;
  Scene& _scene;
  Preferences& _preferences;
  IRandom& _random;
  IStoreListener* _listener = nullptr;
  std::map<std::string, BillingProduct, std::less<>> _products;
  std::deque<Outcome> _script;
  /// The product whose payment is under way: the store takes one at a time.
  std::string _paying;
  Lifetime _lifetime;
};

}  // namespace vorlix
