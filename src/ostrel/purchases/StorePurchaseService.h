// The purchase service over the platform's billing kit: every payment is tied to a backend order, and is confirmed to
// the kit only once the backend has verified its receipt.
#pragma once

#include <set>

#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/purchases/IPurchaseService.h"
#include "ostrel/store/IStoreService.h"
#include "platform/vendors/billing/IBilling.h"

namespace vorlix {

class IBalanceService;
class IPopupService;
class SignalBus;

namespace PurchasesCrashAnalyticsFlow {
inline constexpr CrashAnalyticsFlow PURCHASING{"PURCHASING"};
}

class StorePurchaseService final : public IPurchaseService, private IStoreListener {
public:
  /// The popups tell the player of a payment that was refused for good when no buyer of this run waits for it.
  StorePurchaseService(IStoreService& storeService, IBalanceService& balanceService, SignalBus& bus, IBilling& billing,
                       IPopupService& popupService);

  PurchaseServiceStatus Status() const override { return _status; }
  void PurchaseItem(const StoreProductPtr& product, StatusCallback statusCallback) override;
  void Setup(Action onCompleted) override;

private:
  /// The backend's answer to a receipt: `Failed` may pass later, `Refused` never will.
  enum class Verification { Verified, Refused, Failed };

  void OnInitialized(IStoreController& controller) override;
  void OnInitializeFailed(InitializationFailureReason reason) override;
  PurchaseProcessingResult ProcessPurchase(const BillingProduct& product) override;
  void OnPurchaseFailed(const BillingProduct& product, PurchaseFailureReason reason) override;

  void AddProducts(ConfigurationBuilder& configuration);
  void DoPurchase(const StoreProductPtr& product, bool isVirtualCurrency);
  void PerformServerVirtualValidation(const StoreProductPtr& product);
  void PerformServerValidation(const BillingProduct& product, const std::optional<std::string>& orderId,
                               Verification verification);
  void RefusePayment(const BillingProduct& product, const std::optional<std::string>& orderId);
  void CancelPurchase(const std::string& productId, PurchaseFailureReason reason);
  /// The order that a payment of this product belongs to, if this run started one for it.
  std::optional<std::string> OrderFor(const std::string& sku) const;
  void Report(PurchaseStatusInfo info) const;
  void SendPurchaseError(const std::string& productId, const std::string& cause, PurchaseError error) const;
  void SetStatus(PurchaseServiceStatus status);
  void EndSetup();

  IStoreService& _storeService;
  IBalanceService& _balanceService;
  SignalBus& _bus;
  IBilling& _billing;
  IPopupService& _popupService;
  IStoreController* _storeController = nullptr;
  /// Store id and store name, joined; of the current set-up attempt.
  std::set<std::string> _addedNativeStoreIds;
  StatusCallback _purchaseStatusCallback;
  PurchaseServiceStatus _status = PurchaseServiceStatus::Uninitialized;
  std::optional<std::string> _currentOrderID;
  /// The product whose purchase started `_currentOrderID`.
  std::string _currentOrderSku;
  StoreProducts _storeProducts;
  /// Every caller of a set-up that is still running.
  std::vector<Action> _setupCompletedCallbacks;
  bool _initialized = false;
  /// While the player is being told of a refused payment.
  bool _tellingOfRefusal = false;
  /// Each set-up attempt's answers are its own.
  Lifetime _attempt;
  Subscription _loggingOut;
  Lifetime _lifetime;
};

/// Completes when the set-up attempt has ended, whatever its outcome.
class SetupPurchaseServiceTask final : public TimedAbstractTask {
public:
  explicit SetupPurchaseServiceTask(IPurchaseService& purchaseService) : _purchaseService(purchaseService) {}

  void Execute() override;

private:
  IPurchaseService& _purchaseService;
};

/// Binds the purchase service, and an interactive purchase service for each consumer. The billing kit is bound apart.
struct PurchasesMonoInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
