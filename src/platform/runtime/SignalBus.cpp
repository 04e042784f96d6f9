/*
 * Finds the channel of a signal's type, made on first use with no subscriber required, and raises
 * its event.
 */
#include "platform/runtime/SignalBus.h"

#include "platform/runtime/TypeName.h"

namespace vorlix {

void SignalBus::Deliver(std::type_index type, const void* signal) {
  const Channel& channel = _channels[type];
  if (channel.subscriber == Subscriber::Required && !channel.fired.HasSubscribers()) {
    throw std::logic_error(TypeName(type) + " was fired, but nothing subscribes to it");
  }
  channel.fired.Raise(signal);
}

}  // namespace vorlix
