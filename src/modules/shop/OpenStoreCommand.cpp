#include "modules/shop/OpenStoreCommand.h"

#include "modules/signals/ShopSignals.h"

namespace vorlix {

void OpenStoreCommand::Execute(const OpenStoreSignal& signal) {
  _signal = signal;
  const bool alreadyShown = _subScreenSelector.GetCurrentSubscreenId() == StoreSubscreenId;
  if (!alreadyShown) {
    // The selector holds the command until it has changed, or has dropped its subscribers.
    _subscreenChanges = _subScreenSelector.SubscreenChanged.Subscribe(
        [self = shared_from_this()](const std::string&) { self->Complete(); });
    _subScreenSelector.SelectScreen(StoreSubscreenId);
  }
  // A link that names no tab leaves the one that the shop has.
  if (!signal.BalanceType.empty()) _shopViewModel.ChangeBalanceType(signal.BalanceType);
  _bus.Fire(ShopTriggeredSignal{.Trigger = "deeplink", .Tab = _shopViewModel.BalanceType()});
  if (alreadyShown) Complete();
}

void OpenStoreCommand::Complete() {
  const Action onCompleted = std::move(_signal.OnCompletedCallback);
  _subscreenChanges.Cancel();
  Call(onCompleted);
}

}  // namespace vorlix
