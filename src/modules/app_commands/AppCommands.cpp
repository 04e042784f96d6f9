/*
 * Carries out the app's command signals, such as playing poker, opening a link, redeeming a gift
 * or buying a product. The installer declares the signals and creates a router, which makes a new
 * command for each signal or calls back at once when a needed service is not bound. Commands that
 * wait for an answer keep themselves alive through the callbacks they hand out. Whoever sent the
 * signal waits on its completion callback, so failures and cancellations lead to it as well as
 * successes.
 */
#include "modules/app_commands/AppCommands.h"

#include "modules/gift/IGiftService.h"
#include "modules/signals/MarketingSignals.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/purchases/IInteractivePurchaseService.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/store/IStoreService.h"
#include "ostrel/subscreens/ISubScreenSelector.h"
#include "ostrel/utils/CoroutineProxy.h"
#include "platform/device/IDevice.h"
#include "platform/runtime/TypeName.h"

namespace vorlix {
namespace {

constexpr char PurchaseError[] = "Purchase Error!";

}  // namespace

void PlayPokerCommand::Execute(const PlayPokerSignal& signal) {
  _orchestrator.Fire(KSTTrigger::LOAD_ROOM, "dashboard");
  _routines.StartCoroutine(WaitForLoadingScreen(_screens, signal.OnCompletedCallback));
}

// Checks once per frame, and finishes without waiting if the loading screen already shows. The
// callback is taken by value, because the signal it came from may be gone when the coroutine
// resumes.
Routine PlayPokerCommand::WaitForLoadingScreen(IScreenModel& screens, Action onCompleted) {
  while (!screens.IsShowingLoadingScreen()) co_await WaitForEndOfFrame();
  Call(onCompleted);
}

void OpenURLCommand::Execute(const OpenURLSignal& signal) {
  _device.OpenUrl(signal.URL);
  Call(signal.OnCompletedCallback);
}

void OpenSubscreenCommand::Open(const std::string& id, Action onCompleted) {
  // The selector raises no change for the sub-screen that shows already.
  if (_selector.GetCurrentSubscreenId() == id) return Call(onCompleted);
  // Subscribes before selecting, so a change raised inside `SelectScreen` is not missed. The first
  // change completes the command, whichever sub-screen it names.
  _change = _selector.SubscreenChanged.Subscribe([self = shared_from_this(), onCompleted](const std::string&) {
    self->_change.Cancel();
    Call(onCompleted);
  });
  try {
    _selector.SelectScreen(id);
  } catch (const std::invalid_argument& error) {
    // A screen without this sub-screen cannot follow the link; whoever waits on it goes on.
    OrlundLog::LogError(error.what());
    // Without this, a later change made by someone else would run the callback a second time.
    _change.Cancel();
    Call(onCompleted);
  }
}

void RedeemGiftCommand::Execute(const RedeemGiftSignal& signal) {
  // Both answers hold what they need, so the command may go as soon as it has asked.
  auto done = std::make_shared<Action>(signal.OnCompletedCallback);
  _gifts.Redeem(
      signal.GiftCode,
      [&balances = _balances, done](const GiftReward&) {
        balances.LoadBalanceAsync();
        Call(std::exchange(*done, {}));
      },
      [done] { Call(std::exchange(*done, {})); });
}

void PurchaseProductCommand::Execute(const PurchaseProductSignal& signal) {
  // The copy keeps the completion callback for `Done()`, since the store may answer after the
  // caller's signal has gone.
  _signal = signal;
  _screens.ShowSpinner();
  _store.GetProductBySkuAsync(
      signal.ProductSKU, [self = shared_from_this()](const StoreProductPtr& product) { self->OnProduct(product); },
      [self = shared_from_this()](const std::string& error) { self->OnProductMissing(error); });
}

void PurchaseProductCommand::OnProductMissing(const std::string& error) {
  _bus.Fire(SwrvePurchaseFailSignal{{.Error = error}});
  Fail("Product not found.");
}

void PurchaseProductCommand::OnProduct(const StoreProductPtr& product) {
  const ProductPrice* price = product->Price();
  // Only prices in chips or gold are checked against the balance; a missing price or another
  // currency goes straight on to the purchase. A balance equal to the price is enough: 100 chips
  // buy an item for 100, while 99 end in the dialog.
  if (price && (price->currencyCode == KSTBalanceType::CHIP || price->currencyCode == KSTBalanceType::GOLD) &&
      price->amount > static_cast<double>(_balanceModel.GetBalance(price->currencyCode))) {
    return Fail("You don't have enough " + price->currencyCode +
                (price->currencyCode == KSTBalanceType::CHIP ? "s" : "") + ".");
  }
  // Kept for `OnCompleted`, which learns only the transaction id from the purchase service.
  _product = product;
  _bus.Fire(SwrvePurchaseBeginSignal{{.Product = product}});
  // The spinner ends before the purchase dialog takes over, so the three outcomes below have no
  // spinner to hide.
  _screens.HideSpinner();
  _purchases->PurchaseItem(
      product, "Your purchase is ready!",
      [self = shared_from_this()](const std::string& transactionId) { self->OnCompleted(transactionId); },
      [self = shared_from_this()] { self->OnCancelled(); },
      [self = shared_from_this()](const std::string& error) { self->OnError(error); });
}

void PurchaseProductCommand::OnCompleted(const std::string& transactionId) {
  PurchaseSuccessSignal success{.TransactionId = transactionId};
  // A currency product reloads the balance it adds to and reports the gain, so a pack of 5000
  // chips sets `ChipsGained` to 5000. Another product reloads the balance of the currency it was
  // priced in, and one without a price reloads nothing.
  if (const auto* currency = dynamic_cast<const VirtualCurrencyProduct*>(_product.get())) {
    _balances.LoadBalanceAsync(currency->BalanceType());
    (currency->BalanceType() == KSTBalanceType::CHIP ? success.ChipsGained : success.GoldGained) =
        currency->BalanceAmount();
  } else if (_product->Price()) {
    _balances.LoadBalanceAsync(_product->Price()->currencyCode);
  }
  _bus.Fire(SwrvePurchaseCompleteSignal{success});
  Done();
}

void PurchaseProductCommand::OnCancelled() {
  _bus.Fire(SwrvePurchaseCancelledSignal{});
  Done();
}

void PurchaseProductCommand::OnError(const std::string& error) {
  _popups.ShowMessageDialog(PurchaseError, "Something went wrong.");
  _bus.Fire(SwrvePurchaseFailSignal{{.Error = error}});
  Done();
}

// For failures before the purchase starts, while the spinner still shows. It sends no analytics
// signal itself; `OnProductMissing` fires one first, and a balance that is too low fires none.
void PurchaseProductCommand::Fail(const std::string& message) {
  _popups.ShowMessageDialog(PurchaseError, message);
  _screens.HideSpinner();
  Done();
}

void PurchaseProductCommand::Done() {
  // Empties the stored callback before running it, so a second call to `Done()` cannot run it
  // again.
  Call(std::exchange(_signal.OnCompletedCallback, {}));
}

}  // namespace vorlix

namespace vorlix {
namespace {

/// Hands each command signal to a new command, or calls it back at once when the game lacks what the command needs.
class AppCommandRouter {
public:
  AppCommandRouter(SignalBus& bus, Container& container) : _bus(bus), _container(container) {
    Route<PlayPokerSignal, PlayPokerCommand>();
    Route<OpenURLSignal, OpenURLCommand>();
    Route<OpenFreshLooksSignal, OpenFreshLooksCommand, ISubScreenSelector>();
    Route<OpenStoreSignal, OpenStoreCommand, ISubScreenSelector, IShopViewModel>();
    Route<PurchaseProductSignal, PurchaseProductCommand, IStoreService, IInteractivePurchaseService>();
    Route<RedeemGiftSignal, RedeemGiftCommand, IGiftService>();
  }

private:
  // `Needs` lists the services that must be bound for the command to run. A route without a
  // command only warns and calls back.
  template <class Signal, class Command = void, class... Needs>
  void Route() {
    _routes += _bus.Subscribe<Signal>([&container = _container](const Signal& signal) {
      if constexpr (!std::is_void_v<Command>) {
        // With no `Needs` the fold is true, so poker and URL commands always run. The router keeps
        // no pointer to the command, which therefore lives on after `Execute` only through the
        // callbacks that hold it.
        if ((container.Has<Needs>() && ...)) return container.Create<Command>()->Execute(signal);
      } else {
        (void)container;
      }
      OrlundLog::LogWarning("The game cannot follow this link yet: " + TypeName<Signal>());
      Call(signal.OnCompletedCallback);
    });
  }

  SignalBus& _bus;
  Container& _container;
  Subscriptions _routes;
};

}  // namespace

void AppCommandsInstaller::InstallBindings(Container& container) const {
  container.Get<SignalBus>()
      .Declare<PurchaseProductSignal, OpenURLSignal, PlayPokerSignal, OpenFreshLooksSignal, OpenStoreSignal,
               RedeemGiftSignal>(Subscriber::Required);
  // The router subscribes in its constructor and nothing here asks for it by type, so it is
  // created eagerly; the signals are declared first because they require a subscriber.
  container.Bind<AppCommandRouter>().Eager();
}

}  // namespace vorlix
