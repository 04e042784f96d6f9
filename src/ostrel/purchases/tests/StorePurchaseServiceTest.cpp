/*
 * Tests the purchase service against fakes for the backend, the billing kit, the popups and the
 * balances. The fake backend answers inside the call, except for cancellations, which wait until
 * the test runs them; the kit does nothing until the test calls its listener or Pay. Most purchase
 * tests therefore set up the kit, buy, pay by hand and then compare the recorded calls and reports
 * in order. Tests that skip the set-up helper show what works without a ready kit.
 */
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/purchases/StorePurchaseService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/signals/StartupSignals.h"
#include "platform/runtime/SignalBus.h"
#include "tests/harness/QuietPopups.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Answers each call at once, as the test says, and records it.
class FakeStore final : public IStoreService {
public:
  // With the answer given inside the call, Setup has already reached the kit's Initialize, or has
  // failed, by the time it returns.
  void GetStoreProducts(ProductsCallback callback, Action error) override {
    calls.push_back("products");
    catalogueFails ? Call(error) : Call(callback, catalogue);
  }
  void GetStoreProductsByCategoryAsync(const std::string&, ProductsCallback, Action) override {}
  void StartOrderAsync(const std::string& sku, const std::string& currency, bool isVirtual,
                       Callback<const std::string&> onCompleted, Action onError) override {
    calls.push_back(fmt::format("start {} {} {}", sku, currency, isVirtual ? "virtual" : "real"));
    // Only a started order uses up a number, so the first success is order-1 and the next order-2.
    startFails ? Call(onError) : Call(onCompleted, "order-" + std::to_string(++orders));
  }
  void FinishOrderAsync(const std::string& receipt, const std::optional<std::string>& id, const std::string&,
                        bool isVirtual, Callback<bool> onCompleted, Action onError) override {
    // A virtual receipt is recorded in full so that a test can check it; a real one is shortened
    // to the word "receipt". A missing order id shows as "none".
    calls.push_back(fmt::format("finish {} {}", id.value_or("none"), isVirtual ? receipt : "receipt"));
    verificationFails ? Call(onError) : Call(onCompleted, verifies);
  }
  void CancelOrderAsync(const std::string& id, Callback<bool> onCompleted, const std::string& reason) override {
    calls.push_back(fmt::format("cancel {} {}", id, reason));
    // Later, as the network answers.
    cancellation = [=, this] { Call(onCompleted, cancels); };
  }
  void GetProductBySkuAsync(const std::string&, Callback<const StoreProductPtr&>,
                            Callback<const std::string&>) override {}
  void GetInventory(const std::map<std::string, std::string>&, ProductsCallback, Action) override {}

  // The answers below are read at the moment of each call, so a test can change them between two
  // steps.
  StoreProducts catalogue;
  bool catalogueFails = false;
  bool startFails = false;
  /// False refuses for good; a failure may pass later.
  bool verifies = true;
  // Takes precedence over verifies: the error callback runs and no verdict is given.
  bool verificationFails = false;
  bool cancels = true;
  int orders = 0;
  std::vector<std::string> calls;
  // The answer to the last cancelled order, held until the test calls it. A further cancellation
  // replaces it.
  Action cancellation;
};

/// A billing kit whose answers the test gives by hand.
class FakeBilling final : public IBilling, public IStoreController {
public:
  // Only records the listener and the products. The test has to call OnInitialized or
  // OnInitializeFailed itself, which lets it look at the service while set-up is still running.
  void Initialize(IStoreListener& storeListener, ConfigurationBuilder configuration) override {
    listener = &storeListener;
    registered = std::move(configuration.Products);
    products.clear();
    for (const auto& product : registered)
      products[product.Id] = {.DefinitionId = product.Id, .AvailableToPurchase = !product.StoreIds.empty()};
  }
  const BillingProduct* WithID(const std::string& id) const override {
    return products.contains(id) ? &products.at(id) : nullptr;
  }
  void InitiatePurchase(const BillingProduct& product, const std::string& payload) override {
    // Starts no payment; a test follows it with Pay or OnPurchaseFailed. The payload is the order
    // id, so an entry reads "gold1 order-1".
    initiated.push_back(product.DefinitionId + " " + payload);
  }
  void ConfirmPendingPurchase(const BillingProduct& product) override { confirmed.push_back(product.TransactionID); }
  void RefusePendingPurchase(const BillingProduct& product) override { refused.push_back(product.TransactionID); }
  bool SignsReceipts() const override { return signs; }

  // Plays the kit handing over a payment, whether or not a purchase was begun. The sku must have
  // been registered, since at() throws for an unknown one.
  void Pay(const std::string& sku, const std::string& transaction) {
    BillingProduct paid = products.at(sku);
    // The word transactionId occurs in this receipt, so a test can search the log for it to see
    // that the receipt was not written there.
    paid.Receipt = R"({"sku":")" + sku + R"(","transactionId":")" + transaction + "\"}";
    paid.TransactionID = transaction;
    paid.Metadata = {.isoCurrencyCode = "USD", .localizedPrice = 0.99};
    // The service has to answer Pending even though the fake backend has given its verdict before
    // this returns; closing the payment goes through the controller.
    EXPECT_EQ(listener->ProcessPurchase(paid), PurchaseProcessingResult::Pending);
  }

  IStoreListener* listener = nullptr;
  std::vector<ConfigurationBuilder::Product> registered;
  std::map<std::string, BillingProduct> products;
  std::vector<std::string> initiated;
  std::vector<std::string> confirmed;
  std::vector<std::string> refused;
  bool signs = true;
};

/// Keeps the title and text of each message dialog.
class FakePopups final : public QuietPopups {
public:
  // Does not run the callbacks, so a dialog counts as still open and the service shows no second
  // one in the same test.
  void ShowMessageDialog(const std::string& title, const std::string& message, const std::string&, Action, Action,
                         bool) override {
    shown.push_back(title + ": " + message);
  }

  std::vector<std::string> shown;
};

class FakeBalances final : public IBalanceService {
public:
  // Only the id is recorded and no callback is run, which is enough to see which balance the
  // service chose to reload.
  void LoadBalanceAsync(BalanceId balanceId, AmountCallback, Action) override { loaded.push_back(*balanceId); }
  void UpdateBalanceAsync(BalanceAdjustment, AmountCallback, Action) override {}
  void SetBalanceAsync(BalanceId, std::int64_t, AmountCallback) override {}
  void DeleteBalanceAsync(BalanceId, Action) override {}

  std::vector<std::string> loaded;
};

// Each product is a VirtualCurrencyProduct, the type the service looks for when it reloads a
// balance; the type given here is the balance it loads. The sku doubles as the name, so a dialog
// speaks of "gold2".
StoreProductPtr Pack(std::string sku, ProductPrice price, std::vector<NativeStoreProductId> ids, std::string type) {
  return std::make_shared<VirtualCurrencyProduct>(BaseStoreProduct::Fields{
      .Sku = sku,
      .Name = sku,
      .Prices = {std::move(price)},
      .StoreIds = std::move(ids),
      .Attributes = std::make_shared<const Json>(Json{{"balanceType", type}, {"balanceAmount", 10}})});
}

const ProductPrice Dollar{.currencyType = ProductPrice::CurrencyType::REAL, .currencyCode = "USD", .amount = 0.99};
// The virtual currency type sends a purchase past the kit, however the kit is set up.
const ProductPrice Chips{.currencyType = ProductPrice::CurrencyType::VIRTUAL, .currencyCode = "chip", .amount = 500};

class StorePurchaseServiceTest : public PlatformTest {
protected:
  StorePurchaseServiceTest() {
    // The order matters: gold comes before avatar and so keeps the store id they share.
    store.catalogue = {gold, otherGold, avatar};
    subscriptions += bus.Subscribe<PurchaseSetupFailedSignal>(
        [this](const PurchaseSetupFailedSignal& signal) { setupFailures.push_back(signal.Error); });
  }

  // Brings the service to Ready. The listener exists as soon as Setup returns, because the
  // catalogue was answered inside it.
  void SetUpBilling() {
    bool done = false;
    service.Setup([&] { done = true; });
    billing.listener->OnInitialized(billing);
    ASSERT_TRUE(done);
    // Drops the catalogue request, so the tests see only the calls that a purchase makes.
    store.calls.clear();
  }

  // Reports are collected for as long as this callback is the stored one, so they include those
  // that come after the purchase has ended.
  void Buy(const StoreProductPtr& product) {
    service.PurchaseItem(product, [this](const PurchaseStatusInfo& info) {
      reports.push_back(Describe(info));
      if (info.PurchaseStatus == PurchaseStatus::Error) errors.push_back(info.Error);
    });
  }

  // Leaves out empty fields: a paid purchase reads "Completed order-1 t1", while a virtual one,
  // without a transaction, reads "Completed order-1".
  static std::string Describe(const PurchaseStatusInfo& info) {
    std::string text(NameOf(info.PurchaseStatus));
    if (!info.Message.empty()) text += " " + info.Message;
    if (!info.OrderId.empty()) text += " " + info.OrderId;
    if (!info.NativeStoreTransactionID.empty()) text += " " + info.NativeStoreTransactionID;
    return text;
  }

  const StoreProductPtr gold = Pack("gold1", Dollar, {{"g.1", "GOOGLE_PLAY"}, {"a.1", "APP_STORE"}}, "gold");
  const StoreProductPtr otherGold = Pack("gold2", Dollar, {{"g.2", "GOOGLE_PLAY"}}, "gold");
  /// Shares the first pack's id in the same store.
  const StoreProductPtr avatar = Pack("avatar", Chips, {{"g.1", "GOOGLE_PLAY"}}, "chip");
  FakeStore store;
  FakeBilling billing;
  FakeBalances balances;
  FakePopups popups;
  SignalBus bus;
  // Declared after the fakes and the bus it refers to, so it is built after them and destroyed
  // before them.
  StorePurchaseService service{store, balances, bus, billing, popups};
  std::vector<std::string> reports;
  std::vector<PurchaseError> errors;
  std::vector<std::string> setupFailures;
  Subscriptions subscriptions;
};

TEST_F(StorePurchaseServiceTest, APaymentIsConfirmedToTheKitOnlyAfterTheBackendVerifiedIt) {
  SetUpBilling();
  Buy(gold);
  // Reported before the order exists, and before the call returned.
  EXPECT_THAT(reports, ElementsAre("Started", "Pending"));
  // The order id travels with the purchase as its payload.
  EXPECT_THAT(billing.initiated, ElementsAre("gold1 order-1"));

  store.verificationFails = true;
  // The backend gives no verdict, so the payment is neither confirmed nor refused and the buyer is
  // told that verification is pending.
  billing.Pay("gold1", "t1");
  EXPECT_THAT(store.calls, ElementsAre("start gold1 USD real", "finish order-1 receipt"));
  EXPECT_THAT(reports, ElementsAre("Started", "Pending", "Pending", "Error Order verification failed"));
  EXPECT_THAT(errors, ElementsAre(PurchaseError::VerificationPending));
  EXPECT_THAT(billing.confirmed, IsEmpty());
  EXPECT_THAT(billing.refused, IsEmpty());

  // Handed over again, it is verified against the same order, and this time confirmed.
  store.verificationFails = false;
  // order-1 is still the current order, because a failed verification does not clear it.
  billing.Pay("gold1", "t1");
  EXPECT_EQ(store.calls.back(), "finish order-1 receipt");
  EXPECT_EQ(reports.back(), "Completed order-1 t1");
  EXPECT_THAT(billing.confirmed, ElementsAre("t1"));
  EXPECT_EQ(service.Status(), PurchaseServiceStatus::Ready);
  // The buyer reloads what it bought, and the receipt stays out of the log.
  EXPECT_THAT(balances.loaded, IsEmpty());
  EXPECT_FALSE(TestLog::Contains("transactionId"));
}

TEST_F(StorePurchaseServiceTest, APaymentRefusedForGoodIsClosedUncreditedAndThePlayerIsToldOfItOnce) {
  SetUpBilling();
  Buy(gold);
  // A verdict of false, unlike an error, ends the payment: it is closed as refused and its order
  // is dropped.
  store.verifies = false;
  billing.Pay("gold1", "t1");
  EXPECT_THAT(reports, ElementsAre("Started", "Pending", "Pending", "Error Order verification refused"));
  EXPECT_THAT(errors, ElementsAre(PurchaseError::VerificationRefused));
  EXPECT_THAT(billing.refused, ElementsAre("t1"));
  EXPECT_THAT(billing.confirmed, IsEmpty());
  // The buyer tells the player; its order is over.
  EXPECT_THAT(popups.shown, IsEmpty());
  // No order of this run is for gold2, so it is finished with none and its refusal opens the
  // dialog.
  billing.Pay("gold2", "t2");
  EXPECT_EQ(store.calls.back(), "finish none receipt");

  // Handed over at a start, with nobody waiting: the service tells the player itself, once for those that come
  // together, and credits nothing.
  billing.Pay("gold1", "t3");
  EXPECT_EQ(store.calls.back(), "finish none receipt");
  EXPECT_THAT(billing.refused, ElementsAre("t1", "t2", "t3"));
  EXPECT_THAT(popups.shown,
              ElementsAre("Payment not verified: A payment for gold2 could not be verified, so nothing was credited "
                          "for it. It has been closed."));
  EXPECT_THAT(balances.loaded, IsEmpty());
}

TEST_F(StorePurchaseServiceTest, WithoutASigningKeyNoPaymentBeginsButABalanceStillPays) {
  billing.signs = false;
  SetUpBilling();
  Buy(gold);
  EXPECT_THAT(reports, ElementsAre("Error The store cannot sign payments"));
  EXPECT_THAT(errors, ElementsAre(PurchaseError::StoreCannotSign));
  // The signing check comes before the order is started, so the backend has not been asked for
  // anything.
  EXPECT_THAT(store.calls, IsEmpty());
  EXPECT_THAT(billing.initiated, IsEmpty());

  reports.clear();
  // Virtual currency skips the checks on the kit, so neither the missing signature nor the missing
  // store id of avatar stops it.
  Buy(avatar);
  EXPECT_EQ(reports.back(), "Completed order-1");
}

TEST_F(StorePurchaseServiceTest, APaymentHandedOverAgainAtStartUpIsVerifiedWithoutAnOrderAndReloadsItsBalance) {
  SetUpBilling();
  // Nothing was bought in this run, which leaves the payment without an order and makes the
  // service reload the balance named by the product.
  billing.Pay("gold2", "t9");
  EXPECT_THAT(store.calls, ElementsAre("finish none receipt"));
  EXPECT_THAT(billing.confirmed, ElementsAre("t9"));
  EXPECT_THAT(balances.loaded, ElementsAre("gold"));
  // No buyer has left a callback, so the reports of this payment go nowhere.
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(StorePurchaseServiceTest, APaymentOfAnotherProductIsNotVerifiedAgainstTheCurrentOrder) {
  SetUpBilling();
  Buy(gold);
  billing.Pay("gold2", "t2");
  EXPECT_EQ(store.calls.back(), "finish none receipt");
  // Nobody waits for it, so the service reloads it itself; the current order goes on.
  EXPECT_THAT(balances.loaded, ElementsAre("gold"));
  // The payment for gold2 carried no order id and so left order-1 open for the product it was
  // started for.
  billing.Pay("gold1", "t1");
  EXPECT_EQ(store.calls.back(), "finish order-1 receipt");
}

TEST_F(StorePurchaseServiceTest, ACancelledPaymentCancelsItsOrderWhichNoLaterPaymentUses) {
  SetUpBilling();
  Buy(gold);
  store.cancels = false;
  // Called through the listener, as the kit would do when the player closes its payment sheet.
  billing.listener->OnPurchaseFailed(billing.products.at("gold1"), PurchaseFailureReason::UserCancelled);
  EXPECT_EQ(store.calls.back(), "cancel order-1 UserCancelled");
  // The backend's refusal arrives as a second report, after the one that ended the purchase.
  Call(std::exchange(store.cancellation, {}));
  EXPECT_THAT(reports, ElementsAre("Started", "Pending", "Cancelled", "Error Order cancellation failed"));

  // The order was dropped at the cancellation itself, before the backend answered, so a late
  // payment for the same product is finished without it.
  billing.Pay("gold1", "t1");
  EXPECT_EQ(store.calls.back(), "finish none receipt");

  // The second started order is order-2. A declined payment cancels it in the same way but is
  // reported as an error, not as Cancelled.
  Buy(otherGold);
  store.cancels = true;
  billing.listener->OnPurchaseFailed(billing.products.at("gold2"), PurchaseFailureReason::PaymentDeclined);
  EXPECT_EQ(store.calls.back(), "cancel order-2 PaymentDeclined");
  EXPECT_EQ(reports.back(), "Error PaymentDeclined");
}

TEST_F(StorePurchaseServiceTest, ABalancePurchaseNeedsNoKitAndARealOneIsRefusedWithoutIt) {
  // The kit has not been set up. The first Pending comes from the start of the purchase and the
  // second from the validation of its order.
  Buy(avatar);
  EXPECT_THAT(reports, ElementsAre("Started", "Pending", "Pending", "Completed order-1"));
  EXPECT_THAT(store.calls, ElementsAre("start avatar chip virtual", R"(finish order-1 {"result":"ok"})"));

  reports.clear();
  store.calls.clear();
  Buy(gold);
  EXPECT_THAT(reports, ElementsAre("Error Store is not ready"));
  // A real purchase is stopped by the status check, before an order is asked for.
  EXPECT_THAT(store.calls, IsEmpty());

  reports.clear();
  // The failure comes after Started and Pending, as those are reported before the backend is
  // asked.
  store.startFails = true;
  Buy(avatar);
  EXPECT_THAT(reports, ElementsAre("Started", "Pending", "Error Start order failed"));
}

TEST_F(StorePurchaseServiceTest, EverySetUpAttemptRegistersTheStoreIdsAfreshAndCallsEveryWaitingCaller) {
  store.catalogueFails = true;
  int done = 0;
  // The failed fetch ends the attempt inside this call: the kit is not reached, yet the caller is
  // released and the counter stands at 1.
  service.Setup([&] { ++done; });
  EXPECT_EQ(service.Status(), PurchaseServiceStatus::NotAvailable);
  EXPECT_THAT(setupFailures, ElementsAre("NoProductsAvailable"));
  EXPECT_EQ(done, 1);

  store.catalogueFails = false;
  service.Setup([&] { ++done; });
  // Joins the attempt begun by the call above, so the two recorded requests are the failed fetch
  // and this shared one.
  service.Setup([&] { ++done; });
  EXPECT_EQ(store.calls.size(), 2u);
  ASSERT_EQ(billing.registered.size(), 3u);
  // By catalogue order these are gold1 with two ids, gold2 with one and avatar, whose only id
  // gold1 already holds.
  EXPECT_EQ(billing.registered[0].StoreIds.size(), 2u);
  EXPECT_EQ(billing.registered[1].StoreIds.size(), 1u);
  // The same id in the same store is registered once.
  EXPECT_THAT(billing.registered[2].StoreIds, IsEmpty());
  EXPECT_EQ(TestLog::Count("There is a repeated sku in the same native store. Sku: g.1 NativeStore: GooglePlay"), 1);

  billing.listener->OnInitialized(billing);
  // The 1 from the failed attempt and the two callers that waited for this one.
  EXPECT_EQ(done, 3);
  // The service is initialised now, so the callback runs at once and no third catalogue request is
  // made.
  service.Setup([&] { ++done; });
  EXPECT_EQ(done, 4);
  EXPECT_EQ(store.calls.size(), 2u);
}

TEST_F(StorePurchaseServiceTest, AFailedInitialisationLeavesTheServiceNotAvailable) {
  bool done = false;
  service.Setup([&] { done = true; });
  // Here the catalogue was fetched and the kit itself fails. The caller is still released, and the
  // signal carries the kit's own reason.
  billing.listener->OnInitializeFailed(InitializationFailureReason::AppNotKnown);
  EXPECT_TRUE(done);
  EXPECT_EQ(service.Status(), PurchaseServiceStatus::NotAvailable);
  EXPECT_THAT(setupFailures, ElementsAre("AppNotKnown"));
  EXPECT_TRUE(TestLog::Contains("OnInitializeFailed: AppNotKnown"));
}

}  // namespace
}  // namespace vorlix
