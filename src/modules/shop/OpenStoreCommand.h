// Opens the dashboard's shop on a tab, as a deep link asks: `bus.BindCommand<OpenStoreSignal, OpenStoreCommand>(...)`.
#pragma once

#include "modules/shop/IShopViewModel.h"
#include "ostrel/subscreens/ISubScreenSelector.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

struct OpenStoreSignal {
  /// Called when the shop is shown. It may be absent.
  Action OnCompletedCallback;
  std::string BalanceType;
};

class OpenStoreCommand : public std::enable_shared_from_this<OpenStoreCommand> {
public:
  static constexpr char StoreSubscreenId[] = "SHOP";

  OpenStoreCommand(ISubScreenSelector& subScreenSelector, IShopViewModel& shopViewModel, SignalBus& bus)
      : _subScreenSelector(subScreenSelector), _shopViewModel(shopViewModel), _bus(bus) {}

  void Execute(const OpenStoreSignal& signal);

private:
  void Complete();

  ISubScreenSelector& _subScreenSelector;
  IShopViewModel& _shopViewModel;
  SignalBus& _bus;
  OpenStoreSignal _signal;
  Subscription _subscreenChanges;
};

}  // namespace vorlix
