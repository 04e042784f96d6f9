// The app commands that deep links start. Each keeps itself alive until it has called back, exactly once.
#pragma once

#include "modules/deep_links/IDeepLinkService.h"
#include "ostrel/store_products/StoreProduct.h"
#include "platform/runtime/Routine.h"

namespace vorlix {

class CoroutineProxy;
class IBalanceModel;
class IBalanceService;
class IDevice;
class IGiftService;
class IInteractivePurchaseService;
class IOrchestrator;
class IPopupService;
class IScreenManager;
class IScreenModel;
class IStoreService;
class ISubScreenSelector;

/// Goes to a poker table, and calls back once the loading screen shows.
class PlayPokerCommand final {
public:
  PlayPokerCommand(IOrchestrator& orchestrator, IScreenModel& screens, CoroutineProxy& routines)
      : _orchestrator(orchestrator), _screens(screens), _routines(routines) {}

  void Execute(const PlayPokerSignal& signal);

private:
  static Routine WaitForLoadingScreen(IScreenModel& screens, Action onCompleted);

  IOrchestrator& _orchestrator;
  IScreenModel& _screens;
  CoroutineProxy& _routines;
};

class OpenURLCommand final {
public:
  explicit OpenURLCommand(IDevice& device) : _device(device) {}

  void Execute(const OpenURLSignal& signal);

private:
  IDevice& _device;
};

/// Opens a sub-screen of the dashboard, and calls back when it shows; at once when it shows already.
class OpenSubscreenCommand : public std::enable_shared_from_this<OpenSubscreenCommand> {
public:
  OpenSubscreenCommand(ISubScreenSelector& selector) : _selector(selector) {}

protected:
  void Open(const std::string& id, Action onCompleted);

private:
  ISubScreenSelector& _selector;
  Subscription _change;
};

class OpenFreshLooksCommand final : public OpenSubscreenCommand {
public:
  static constexpr char FreshLooksSubscreenId[] = "MORE.FRESH_LOOKS";

  using OpenSubscreenCommand::OpenSubscreenCommand;

  void Execute(const OpenFreshLooksSignal& signal) { Open(FreshLooksSubscreenId, signal.OnCompletedCallback); }
};

/// Redeems a gift code, and reloads the balance when it was granted.
class RedeemGiftCommand final {
public:
  RedeemGiftCommand(IGiftService& gifts, IBalanceService& balances) : _gifts(gifts), _balances(balances) {}

  void Execute(const RedeemGiftSignal& signal);

private:
  IGiftService& _gifts;
  IBalanceService& _balances;
};

/// Buys a product named by its sku, with the player's confirmation.
class PurchaseProductCommand final : public std::enable_shared_from_this<PurchaseProductCommand> {
public:
  PurchaseProductCommand(IStoreService& store, std::shared_ptr<IInteractivePurchaseService> purchases,
                         IBalanceService& balances, IScreenManager& screens, IPopupService& popups, SignalBus& bus,
                         IBalanceModel& balanceModel)
      : _store(store),
        _purchases(std::move(purchases)),
        _balances(balances),
        _screens(screens),
        _popups(popups),
        _bus(bus),
        _balanceModel(balanceModel) {}

  void Execute(const PurchaseProductSignal& signal);

private:
  void OnProduct(const StoreProductPtr& product);
  void OnProductMissing(const std::string& error);
  void OnCompleted(const std::string& transactionId);
  void OnCancelled();
  void OnError(const std::string& error);
  /// Shows "Purchase Error!" with `message`, and calls back.
  void Fail(const std::string& message);
  void Done();

  IStoreService& _store;
  std::shared_ptr<IInteractivePurchaseService> _purchases;
  IBalanceService& _balances;
  IScreenManager& _screens;
  IPopupService& _popups;
  SignalBus& _bus;
  IBalanceModel& _balanceModel;
  PurchaseProductSignal _signal;
  StoreProductPtr _product;
};

/// Declares the commands' signals and binds each to its command. Links whose feature the game lacks go unanswered
/// by a command, so their signal calls back at once.
struct AppCommandsInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
