#include "platform/vendors/billing/LocalBilling.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/billing/view/PaymentSheetView.h"

namespace vorlix {
namespace {

constexpr char PendingKey[] = "billing.pending";
/// Kept so that a player, or a test, can see what was given back; it is never handed over.
constexpr char VoidedKey[] = "billing.voided";

Json DataOf(const LocalBilling::Payment& payment) {
  return {{"sku", payment.Sku}, {"transactionId", payment.TransactionId}, {"orderId", payment.OrderId}};
}

/// As it is kept, and as it goes out: a payment kept before receipts were signed goes out unsigned.
Json ReceiptOf(const LocalBilling::Payment& payment) {
  Json receipt = DataOf(payment);
  if (!payment.Signature.empty()) receipt["signature"] = payment.Signature;
  return receipt;
}

std::string TextOr(const Json& object, const char* key) {
  const Json value = object.value(key, Json());
  return value.is_string() ? value.get<std::string>() : "";
}

}  // namespace

LocalBilling::LocalBilling(std::string sheetTemplate, const Settings& settings, Scene& scene, Preferences& preferences,
                           IRandom& random)
    : _sheetTemplate(std::move(sheetTemplate)),
      _signingKey(settings.GetString("billing.signingKey")),
      _scene(scene),
      _preferences(preferences),
      _random(random) {
  // A key that signs nothing is as good as none.
  if (!_signingKey.empty() && !crypto::SignRsaSha256(_signingKey, "")) _signingKey.clear();
  if (_signingKey.empty()) Console::LogWarning("LocalBilling - No signing key is set: no payment can begin");
}

void LocalBilling::Initialize(IStoreListener& listener, ConfigurationBuilder configuration) {
  _listener = &listener;
  _products.clear();
  bool anyForSale = false;
  for (auto& product : configuration.Products) {
    const bool forSale = !product.StoreIds.empty();
    anyForSale |= forSale;
    _products[product.Id] = {.DefinitionId = product.Id, .Metadata = product.Metadata, .AvailableToPurchase = forSale};
  }
  _lifetime.Reset();
  _paying.clear();
  _scene.Loop().Post(_lifetime.Guard([this, anyForSale] {
    if (!anyForSale) return _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    _listener->OnInitialized(*this);
    for (const Payment& payment : PendingPayments()) {
      if (_products.contains(payment.Sku)) HandOver(payment);
    }
  }));
}

void LocalBilling::Script(std::vector<Outcome> outcomes) {
  _script.insert(_script.end(), outcomes.begin(), outcomes.end());
}

std::vector<LocalBilling::Payment> LocalBilling::PendingPayments() const {
  return Stored(PendingKey);
}

std::vector<LocalBilling::Payment> LocalBilling::VoidedPayments() const {
  return Stored(VoidedKey);
}

std::vector<LocalBilling::Payment> LocalBilling::Stored(const char* key) const {
  std::vector<Payment> payments;
  const Json stored = Json::parse(_preferences.GetString(key, "[]"), nullptr, false);
  if (!stored.is_array()) return payments;
  for (const Json& payment : stored) {
    if (payment.is_object() && payment.value("sku", Json()).is_string() &&
        payment.value("transactionId", Json()).is_string()) {
      payments.push_back(
          {payment["sku"], payment["transactionId"], TextOr(payment, "orderId"), TextOr(payment, "signature")});
    }
  }
  return payments;
}

const BillingProduct* LocalBilling::WithID(const std::string& id) const {
  const auto product = _products.find(id);
  return product == _products.end() ? nullptr : &product->second;
}

void LocalBilling::InitiatePurchase(const BillingProduct& product, const std::string& payload) {
  const std::string sku = product.DefinitionId;
  const auto fail = [this, sku](PurchaseFailureReason reason) {
    _scene.Loop().Post(
        _lifetime.Guard([this, sku, reason] { _listener->OnPurchaseFailed(_products.at(sku), reason); }));
  };
  if (!WithID(sku)) return fail(PurchaseFailureReason::ProductUnavailable);
  if (!_paying.empty()) return fail(PurchaseFailureReason::ExistingPurchasePending);
  if (!product.AvailableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable);
  if (!SignsReceipts()) return fail(PurchaseFailureReason::SignatureInvalid);

  _paying = sku;
  if (!_script.empty()) {
    const Outcome outcome = _script.front();
    _script.pop_front();
    _scene.Loop().Post(_lifetime.Guard([this, sku, payload, outcome] { Conclude(sku, payload, outcome); }));
    return;
  }
  auto& sheet = _scene.Instantiate<PaymentSheetView>(_sheetTemplate);
  sheet.Ask(product.Metadata.localizedTitle, product.Metadata.localizedPrice, product.Metadata.isoCurrencyCode,
            _lifetime.Guard([this, sku, payload](PaymentSheetView::Answer answer) {
              const Outcome outcome = answer == PaymentSheetView::Answer::Pay      ? Outcome::Pay
                                      : answer == PaymentSheetView::Answer::Cancel ? Outcome::Cancel
                                                                                   : Outcome::Decline;
              // Out of the click, as a store's answer comes.
              _scene.Loop().Post(_lifetime.Guard([this, sku, payload, outcome] { Conclude(sku, payload, outcome); }));
            }));
}

std::optional<LocalBilling::Payment> LocalBilling::Close(const BillingProduct& product) {
  std::vector<Payment> payments = PendingPayments();
  const auto isOfProduct = [&](const Payment& payment) {
    return payment.Sku == product.DefinitionId && payment.TransactionId == product.TransactionID;
  };
  const auto closed = std::ranges::find_if(payments, isOfProduct);
  if (closed == payments.end()) return std::nullopt;
  const Payment payment = *closed;
  std::erase_if(payments, isOfProduct);
  Store(PendingKey, payments);
  return payment;
}

void LocalBilling::ConfirmPendingPurchase(const BillingProduct& product) {
  Close(product);
}

void LocalBilling::RefusePendingPurchase(const BillingProduct& product) {
  const std::optional<Payment> refused = Close(product);
  if (!refused) return;
  std::vector<Payment> voided = VoidedPayments();
  voided.push_back(*refused);
  constexpr std::size_t Kept = 20;
  if (voided.size() > Kept) voided.erase(voided.begin(), voided.end() - Kept);
  Store(VoidedKey, voided);
  Console::LogWarning("LocalBilling - The payment " + product.TransactionID + " of " + product.DefinitionId +
                      " was refused, and is voided: the player is given the money back");
}

bool LocalBilling::SignsReceipts() const {
  return !_signingKey.empty();
}

void LocalBilling::Conclude(const std::string& sku, const std::string& payload, Outcome outcome) {
  _paying.clear();
  if (outcome == Outcome::Cancel)
    return _listener->OnPurchaseFailed(_products.at(sku), PurchaseFailureReason::UserCancelled);
  if (outcome == Outcome::Decline)
    return _listener->OnPurchaseFailed(_products.at(sku), PurchaseFailureReason::PaymentDeclined);

  // Written before anybody hears of it, so that a crash cannot lose the payment.
  Payment payment{sku, "local." + _random.Uuid(), payload};
  payment.Signature = SignatureOf(payment);
  std::vector<Payment> payments = PendingPayments();
  payments.push_back(payment);
  Store(PendingKey, payments);
  HandOver(payment);
}

void LocalBilling::HandOver(const Payment& payment) {
  BillingProduct product = _products.at(payment.Sku);
  product.Receipt = ReceiptOf(payment).dump();
  product.TransactionID = payment.TransactionId;
  if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
}

std::string LocalBilling::SignatureOf(const Payment& payment) const {
  const auto signature = crypto::SignRsaSha256(_signingKey, DataOf(payment).dump());
  return signature ? crypto::ToBase64(*signature) : "";
}

void LocalBilling::Store(const char* key, const std::vector<Payment>& payments) {
  Json stored = Json::array();
  for (const Payment& payment : payments) stored.push_back(ReceiptOf(payment));
  _preferences.SetString(key, stored.dump());
  _preferences.Save();
}

}  // namespace vorlix
