// A stand-in for the platform's store: a payment sheet that takes no real money, on which the player pays, cancels or
// has the payment declined. Payments stay pending in the preferences, across restarts, until the game confirms them.
#pragma once

#include <deque>
#include <memory>

#include "platform/vendors/billing/IBilling.h"

namespace vorlix {

class IRandom;
class Preferences;
class Scene;

class LocalBilling final : public IBilling, private IStoreController {
public:
  enum class Outcome { Pay, Cancel, Decline };
  /// A receipt is {"sku": "...", "transactionId": "..."}.
  struct Payment {
    std::string Sku;
    std::string TransactionId;
  };

  /// The template's root is a PaymentSheetView.
  LocalBilling(std::string sheetTemplate, Scene& scene, Preferences& preferences, IRandom& random);

  void Initialize(IStoreListener& listener, ConfigurationBuilder configuration) override;

  /// The next purchases take these outcomes, in order, without showing the sheet.
  void Script(std::vector<Outcome> outcomes);
  /// Paid, and not confirmed yet.
  std::vector<Payment> PendingPayments() const;

private:
  const BillingProduct* WithID(const std::string& id) const override;
  void InitiatePurchase(const BillingProduct& product) override;
  void ConfirmPendingPurchase(const BillingProduct& product) override;

  void Conclude(const std::string& sku, Outcome outcome);
  void HandOver(const Payment& payment);
  void Store(const std::vector<Payment>& payments);

  std::string _sheetTemplate;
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
