// The signal bus: plain records, fired by one module and heard by any other.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "platform/runtime/Container.h"
#include "platform/runtime/Event.h"

namespace vorlix {

enum class Subscriber { Optional, Required };

/// Signals are delivered synchronously, in subscription order.
class SignalBus {
public:
  /// Firing a signal that requires a subscriber while it has none is an error. An undeclared signal requires none.
  template <class... Signals>
  void Declare(Subscriber subscriber) {
    ((_channels[typeid(Signals)].subscriber = subscriber), ...);
  }

  template <class Signal>
  Subscription Subscribe(Callback<const Signal&> handler) {
    return _channels[typeid(Signal)].fired.Subscribe(
        [handler = std::move(handler)](const void* signal) { handler(*static_cast<const Signal*>(signal)); });
  }

  /// Has the container build a new command for each signal and calls its `Execute(signal)`. A command that finishes
  /// later keeps itself alive through `shared_from_this`.
  template <class Signal, class Command>
  void BindCommand(Container& container) {
    _commands +=
        Subscribe<Signal>([&container](const Signal& signal) { container.Create<Command>()->Execute(signal); });
  }

  template <class Signal>
  void Fire(const Signal& signal = {}) {
    Deliver(typeid(Signal), &signal);
  }

private:
  struct Channel {
    Subscriber subscriber = Subscriber::Optional;
    Event<const void*> fired;
  };

  void Deliver(std::type_index type, const void* signal);

  std::unordered_map<std::type_index, Channel> _channels;
  Subscriptions _commands;
};

}  // namespace vorlix
