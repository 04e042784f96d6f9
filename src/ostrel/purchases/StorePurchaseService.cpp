/*
 * Runs a purchase from the request to its final report, through the billing kit for real money and
 * through the backend alone for virtual currency. Setup fetches the catalogue, registers it with
 * the kit and releases the waiting callers once the kit has answered or the fetch has failed. A
 * purchase first starts a backend order; a virtual one is then finished straight away, while a
 * real one goes to the kit, which hands the payment back to ProcessPurchase. The current order id
 * and its sku tie these steps together. Answers may come within the call that asked or after
 * another purchase has begun, so a finished order is cleared only if it is still the current one.
 */
#include "ostrel/purchases/StorePurchaseService.h"

#include "ostrel/authentication/IUserService.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/purchases/view/InteractivePurchaseService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/signals/StartupSignals.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {
namespace {

using namespace PurchasesCrashAnalyticsFlow;

// Sent to the backend where a kit receipt would go, since a virtual purchase does not pass through
// the kit and has none.
constexpr char VirtualReceipt[] = R"({"result":"ok"})";

class PurchaseFailedException : public HandledException {
public:
  // Joins both parts into one message, for example "Error: Store is not ready, Product: gold1".
  PurchaseFailedException(const std::string& error, const std::string& product)
      : HandledException("Error: " + error + ", Product: " + product) {}
};

// Carries no reason of its own; OnInitializeFailed puts that in the error line and in the signal.
struct PurchaseServiceInitFailedException : HandledException {};

// A product without a price counts as not virtual, so PurchaseItem checks for the price before it
// asks this.
bool IsVirtual(const IStoreProduct& product) {
  return product.Price() && product.Price()->currencyType == ProductPrice::CurrencyType::VIRTUAL;
}

}  // namespace

StorePurchaseService::StorePurchaseService(IStoreService& storeService, IBalanceService& balanceService, SignalBus& bus,
                                           IBilling& billing, IPopupService& popupService)
    : _storeService(storeService),
      _balanceService(balanceService),
      _bus(bus),
      _billing(billing),
      _popupService(popupService) {
  // A refused session logs the player out in place of either answer, so the attempt would never end; the sequence
  // that waited for it has been aborted, and the next login sets up afresh.
  _loggingOut = _bus.Subscribe<UserLogOutSignal>([this](const auto&) {
    _attempt.Reset();
    // A leftover entry would make the next Setup believe that an attempt is still running, and it
    // would return without starting one.
    _setupCompletedCallbacks.clear();
  });
}

// Calls back at once when the service is initialised, otherwise when the attempt ends, in success
// or in failure. A failed attempt leaves _initialized false, so a later call tries again from the
// catalogue onwards.
void StorePurchaseService::Setup(Action onCompleted) {
  if (_initialized) return Call(onCompleted);
  // A second call while one runs waits for the same attempt.
  _setupCompletedCallbacks.push_back(std::move(onCompleted));
  // The first caller makes the size 1 and starts the attempt; the second makes it 2 and only
  // waits.
  if (_setupCompletedCallbacks.size() > 1) return;

  _attempt.Reset();
  // The products are kept before the kit is initialised, because AddProducts reads them and later
  // payments are looked up in them by sku. The attempt ends in OnInitialized or
  // OnInitializeFailed, which the kit calls on this listener.
  const auto fetched = _attempt.Guard([this](const StoreProducts& products) {
    _storeProducts = products;
    ConfigurationBuilder configuration;
    AddProducts(configuration);
    _billing.Initialize(*this, std::move(configuration));
  });
  const auto failed = _attempt.Guard([this] {
    OrlundLog::LogHandledException(ProductsFetchFailedException(
        std::make_exception_ptr(std::runtime_error("Unable to get full product catalog"))));
    // Takes the same path as a failure of the kit, so the status, the signal and the waiting
    // callers are dealt with although the kit was not asked.
    OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
  });
  _storeService.GetStoreProducts(fetched, failed);
}

void StorePurchaseService::AddProducts(ConfigurationBuilder& configuration) {
  // Without this a second attempt would find the ids of the first and drop them all as repeats.
  _addedNativeStoreIds.clear();
  for (const StoreProductPtr& product : _storeProducts) {
    std::map<std::string, std::vector<std::string>> ids;
    for (const NativeStoreProductId& id : product->StoreIds()) {
      // The first product in catalogue order keeps a shared id. If "gold1" and "avatar" both name
      // g.1 in one store, "avatar" loses it but is still registered below, perhaps with no ids at
      // all.
      if (!_addedNativeStoreIds.insert(id.Id + id.NativeStore).second) {
        OrlundLog::LogWarning(fmt::format("There is a repeated sku in the same native store. Sku: {} NativeStore: {}",
                                          id.Id, id.NativeStore));
        continue;
      }
      ids[id.Id].push_back(id.NativeStore);
    }
    ProductMetadata metadata{.localizedTitle = product->Name()};
    // A virtual price is no amount of money, so the kit's currency and price fields stay unset for
    // it.
    if (const ProductPrice* const price = product->Price(); price && !IsVirtual(*product)) {
      metadata.isoCurrencyCode = price->currencyCode;
      metadata.localizedPrice = price->amount;
    }
    configuration.AddProduct(product->Sku(), std::move(ids), std::move(metadata));
  }
}

void StorePurchaseService::OnInitialized(IStoreController& controller) {
  _storeController = &controller;
  OrlundLog::LogDebug("OnInitialized");
  SetStatus(PurchaseServiceStatus::Ready);
  // Set before EndSetup, so that a waiting caller who calls Setup again from its callback is
  // answered at once.
  _initialized = true;
  EndSetup();
}

// Reached from the kit and from a failed catalogue fetch alike. It undoes what OnInitialized sets,
// so real purchases are turned away until a later attempt succeeds.
void StorePurchaseService::OnInitializeFailed(InitializationFailureReason reason) {
  OrlundLog::LogError("OnInitializeFailed: {0}", NameOf(reason));
  _bus.Fire(PurchaseSetupFailedSignal{.Error = std::string(NameOf(reason))});
  OrlundLog::LogHandledException(PurchaseServiceInitFailedException());
  SetStatus(PurchaseServiceStatus::NotAvailable);
  _initialized = false;
  // Code that needs the kit tests this pointer, so a stale controller must not remain here.
  _storeController = nullptr;
  EndSetup();
}

void StorePurchaseService::EndSetup() {
  // The list is emptied before the first call. A callback that calls Setup after a failure then
  // finds it empty and starts a new attempt, and does not alter the list being walked.
  for (Action& callback : std::exchange(_setupCompletedCallbacks, {})) Call(callback);
}

void StorePurchaseService::SetStatus(PurchaseServiceStatus status) {
  // Listeners hear of changes only: Ready set over Ready, as after a verified payment, raises
  // nothing.
  if (std::exchange(_status, status) != status) StatusChanged.Raise(status);
}

void StorePurchaseService::PurchaseItem(const StoreProductPtr& product, StatusCallback statusCallback) {
  // Stored before the checks, so that their errors reach this buyer and not the previous one. It
  // stays after the purchase has ended, which lets a late report, such as a failed cancellation,
  // still arrive.
  _purchaseStatusCallback = std::move(statusCallback);
  if (!product->Price()) return SendPurchaseError(product->Sku(), "Product does not exists", PurchaseError::NotTaken);
  const bool isVirtual = IsVirtual(*product);
  // Only real money needs the kit; a virtual purchase goes on even if set-up has failed or has not
  // run.
  if (!isVirtual && _status != PurchaseServiceStatus::Ready)
    return SendPurchaseError(product->Sku(), "Store is not ready", PurchaseError::NotTaken);
  OrlundLog::BeginUserFlow(PURCHASING);
  OrlundLog::LeaveBreadcrumbTrail("ProductId: {0} ", product->Sku());
  DoPurchase(product, isVirtual);
}

// Makes every check that needs the kit before the order is started, so a purchase turned away here
// leaves no order on the backend to cancel.
void StorePurchaseService::DoPurchase(const StoreProductPtr& product, bool isVirtualCurrency) {
  const std::string sku = product->Sku();
  const BillingProduct* const native = _storeController ? _storeController->WithID(sku) : nullptr;
  if (!isVirtualCurrency && (!native || !native->AvailableToPurchase))
    return SendPurchaseError(sku, "Product does not exists", PurchaseError::NotTaken);
  // A payment that the store cannot sign could never be verified: it would take the money and credit nothing.
  if (!isVirtualCurrency && !_storeController->SignsReceipts())
    return SendPurchaseError(sku, "The store cannot sign payments", PurchaseError::StoreCannotSign);
  OrlundLog::LeaveBreadcrumbTrail("Available, ProductId: {0} ", sku);
  // Both are reported before the backend is asked, so the buyer sees progress even while the order
  // is slow to start.
  Report({.PurchaseStatus = PurchaseStatus::Started});
  Report({.PurchaseStatus = PurchaseStatus::Pending});

  const auto started = [this, product, isVirtualCurrency](const std::string& orderId) {
    OrlundLog::LeaveBreadcrumbTrail("Order started, ProductId: {0} OrderId: {1}", product->Sku(), orderId);
    // Must be set before the purchase goes on: the virtual path copies the id, and the payment
    // that InitiatePurchase leads to finds its order through OrderFor.
    _currentOrderID = orderId;
    _currentOrderSku = product->Sku();
    if (isVirtualCurrency) return PerformServerVirtualValidation(product);
    // Looked up again: a set-up may have run while the order started.
    const BillingProduct* const stillKnown = _storeController ? _storeController->WithID(product->Sku()) : nullptr;
    if (!stillKnown) return SendPurchaseError(product->Sku(), "Product does not exists", PurchaseError::NotTaken);
    _storeController->InitiatePurchase(*stillKnown, orderId);
  };
  _storeService.StartOrderAsync(sku, product->Price()->currencyCode, isVirtualCurrency, started,
                                [this, sku] { SendPurchaseError(sku, "Start order failed", PurchaseError::NotTaken); });
}

// Finishes a virtual order with the backend, in place of the kit's payment and receipt. Relies on
// the id that the start of the order has just stored.
void StorePurchaseService::PerformServerVirtualValidation(const StoreProductPtr& product) {
  OrlundLog::LogDebug("PurchaseProcessingResult: {0}", product->Sku());
  Report({.PurchaseStatus = PurchaseStatus::Pending});
  const ProductPrice price = *product->Price();
  // Copied because the answer may come after another purchase has replaced the current order; the
  // report must name the one that was finished.
  const std::optional<std::string> orderId = _currentOrderID;
  const auto finished = [this, product, price, orderId](bool confirmed) {
    if (!confirmed) return SendPurchaseError(product->Sku(), "Order verification failed", PurchaseError::NotTaken);
    OrlundLog::LeaveBreadcrumbTrail("ProductId: {0} ", product->Sku());
    OrlundLog::EndUserFlow(PURCHASING);
    Report({.PurchaseStatus = PurchaseStatus::Completed,
            .OrderId = orderId.value_or(""),
            .LocalPaymentCurrency = price.currencyCode,
            .LocalPaymentPrice = price.amount});
    // The report above may have started the next purchase, whose id must survive.
    if (_currentOrderID == orderId) _currentOrderID.reset();
  };
  _storeService.FinishOrderAsync(
      VirtualReceipt, orderId, price.currencyCode, true, finished,
      [this, sku = product->Sku()] { SendPurchaseError(sku, "Order verification failed", PurchaseError::NotTaken); });
}

// The kit calls this for a payment just made and for an older one that was never closed. Pending
// tells it to keep the payment; PerformServerValidation or RefusePayment closes it later through
// the controller.
PurchaseProcessingResult StorePurchaseService::ProcessPurchase(const BillingProduct& product) {
  OrlundLog::LeaveBreadcrumbTrail("Purchasing Processing {0}", product.DefinitionId);
  // The receipt itself is the payment's proof, and stays out of the log.
  OrlundLog::LogDebug("PurchaseProcessingResult: {0}", product.DefinitionId);
  Report({.PurchaseStatus = PurchaseStatus::Pending});
  OrlundLog::LeaveBreadcrumbTrail("ProductId: {0} ", product.DefinitionId);
  // Taken now and carried by the callbacks, so a purchase started in the meantime cannot change
  // which order this payment belongs to. Empty if this run has no open order for the product.
  const std::optional<std::string> orderId = OrderFor(product.DefinitionId);
  _storeService.FinishOrderAsync(
      product.Receipt, orderId, product.Metadata.isoCurrencyCode, false,
      [this, product, orderId](bool verified) {
        // An answer of true is Verified and false is Refused, which is final; the error callback
        // below means that no answer was had, and the payment stays open.
        PerformServerValidation(product, orderId, verified ? Verification::Verified : Verification::Refused);
      },
      [this, product, orderId] { PerformServerValidation(product, orderId, Verification::Failed); });
  return PurchaseProcessingResult::Pending;
}

std::optional<std::string> StorePurchaseService::OrderFor(const std::string& sku) const {
  // The sku guards against crediting another product's payment to the open order: with order-1
  // open for gold1, a payment for gold2 gets none.
  return sku == _currentOrderSku ? _currentOrderID : std::nullopt;
}

// Ends a real payment by the backend's answer. A failed one keeps the current order id, so that
// the same payment, handed over again in this run, is finished against the same order.
void StorePurchaseService::PerformServerValidation(const BillingProduct& product,
                                                   const std::optional<std::string>& orderId,
                                                   Verification verification) {
  // Left pending: the kit hands the payment over again after the next initialisation.
  if (verification == Verification::Failed)
    return SendPurchaseError(product.DefinitionId, "Order verification failed", PurchaseError::VerificationPending);
  if (verification == Verification::Refused) return RefusePayment(product, orderId);

  OrlundLog::LeaveBreadcrumbTrail("ProductId: {0} ", product.DefinitionId);
  OrlundLog::EndUserFlow(PURCHASING);
  // The first point at which the kit may let go of the payment: the receipt is verified by now.
  // The controller is null after a failed initialisation, and then nothing is confirmed.
  if (_storeController) _storeController->ConfirmPendingPurchase(product);
  SetStatus(PurchaseServiceStatus::Ready);
  Report({.PurchaseStatus = PurchaseStatus::Completed,
          .OrderId = orderId.value_or(""),
          .Receipt = product.Receipt,
          .LocalPaymentCurrency = product.Metadata.isoCurrencyCode,
          .LocalPaymentPrice = product.Metadata.localizedPrice,
          .NativeStoreTransactionID = product.TransactionID});
  if (!orderId) {
    // Nobody of this run is waiting for it, so nobody else reloads what it bought.
    const auto bought = std::ranges::find(_storeProducts, product.DefinitionId, &IStoreProduct::Sku);
    if (bought != _storeProducts.end()) {
      if (const auto pack = std::dynamic_pointer_cast<VirtualCurrencyProduct>(*bought))
        _balanceService.LoadBalanceAsync(pack->BalanceType(), {}, {});
    }
  }
  // Compared again because the buyer's callback may already have started another order, which must
  // not be wiped.
  if (orderId && _currentOrderID == orderId) {
    _currentOrderID.reset();
    _currentOrderSku.clear();
  }
}

// Closes the payment with the kit and drops its order before anyone is told, so a buyer who starts
// again from the error report begins with a clean state.
void StorePurchaseService::RefusePayment(const BillingProduct& product, const std::optional<std::string>& orderId) {
  // Handing it over again would be refused again at every start, and would never credit anything.
  if (_storeController) _storeController->RefusePendingPurchase(product);
  if (orderId && _currentOrderID == orderId) {
    _currentOrderID.reset();
    _currentOrderSku.clear();
  }
  SendPurchaseError(product.DefinitionId, "Order verification refused", PurchaseError::VerificationRefused);
  // Nobody of this run waits for it, so nobody else tells the player; once, for those that come together.
  if (orderId || std::exchange(_tellingOfRefusal, true)) return;
  // The catalogue's name comes first and the kit's title stands in for a product no longer listed.
  // If both are empty the text reads "A payment could not be verified".
  const auto bought = std::ranges::find(_storeProducts, product.DefinitionId, &IStoreProduct::Sku);
  const std::string name = bought != _storeProducts.end() ? (*bought)->Name() : product.Metadata.localizedTitle;
  _popupService.ShowMessageDialog(
      "Payment not verified",
      fmt::format("A payment{} could not be verified, so nothing was credited for it. It has been closed.",
                  name.empty() ? "" : " for " + name),
      "OK", _lifetime.Guard([this] { _tellingOfRefusal = false; }));
}

// The order is cancelled before the buyer hears of it. The other way round, a buyer who retried
// from the callback could have the new order cancelled in place of the old one.
void StorePurchaseService::OnPurchaseFailed(const BillingProduct& product, PurchaseFailureReason reason) {
  CancelPurchase(product.DefinitionId, reason);
  // The player's own choice is no error: it is reported as Cancelled and ends the flow without a
  // logged exception.
  if (reason == PurchaseFailureReason::UserCancelled) {
    OrlundLog::LeaveBreadcrumbTrail("ProductId: {0} ", product.DefinitionId);
    OrlundLog::CancelUserFlow(PURCHASING);
    return Report({.PurchaseStatus = PurchaseStatus::Cancelled});
  }
  SendPurchaseError(product.DefinitionId, std::string(NameOf(reason)), PurchaseError::NotTaken);
  OrlundLog::LogDebug(fmt::format("OnPurchaseFailed: {} {}", product.DefinitionId, NameOf(reason)));
}

void StorePurchaseService::CancelPurchase(const std::string& productId, PurchaseFailureReason reason) {
  OrlundLog::LeaveBreadcrumbTrail("ProductId: {0} ", productId);
  const std::optional<std::string> orderId = OrderFor(productId);
  // Nothing to cancel, for example when the failure concerns a product other than the one being
  // bought.
  if (!orderId) return;
  // The order is over, whatever the backend answers: no later payment may be verified against it.
  _currentOrderID.reset();
  _currentOrderSku.clear();
  _storeService.CancelOrderAsync(
      *orderId,
      [this, productId](bool cancelled) {
        OrlundLog::LeaveBreadcrumbTrail("ProductId: {0} ", productId);
        if (!cancelled) SendPurchaseError(productId, "Order cancellation failed", PurchaseError::NotTaken);
      },
      std::string(NameOf(reason)));
}

void StorePurchaseService::Report(PurchaseStatusInfo info) const {
  // A copy: the callback may start the next purchase, which replaces it.
  const StatusCallback callback = _purchaseStatusCallback;
  Call(callback, info);
}

// Tells the buyer, logs the cause and fails the flow. It leaves the current order alone, so a
// caller for whom the order is over has to clear it itself.
void StorePurchaseService::SendPurchaseError(const std::string& productId, const std::string& cause,
                                             PurchaseError error) const {
  Report({.PurchaseStatus = PurchaseStatus::Error, .Message = cause, .Error = error});
  OrlundLog::LogError("Purchase Error: {0}", cause);
  OrlundLog::LogHandledException(PurchaseFailedException(cause, productId));
  OrlundLog::FailUserFlow(PURCHASING);
}

void SetupPurchaseServiceTask::Execute() {
  // Comes first because Setup may call the completion before it returns, as it does when the
  // service is already initialised.
  TimedAbstractTask::Execute();
  _purchaseService.Setup(Completion());
}

void PurchasesMonoInstaller::InstallBindings(Container& container) const {
  container.Bind<StorePurchaseService>().As<IPurchaseService>();
  container.Bind<InteractivePurchaseService>().As<IInteractivePurchaseService>().Transient();
}

}  // namespace vorlix
