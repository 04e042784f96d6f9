/*
 * Passes the frame's delta time to the subscribers; ending a subscription only marks its slot, and
 * Raise erases marked slots later.
 */
#include "ostrel/utils/Ticker.h"

#include "platform/runtime/Console.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

Subscription TickEvent::Subscribe(Callback<Seconds> handler) {
  // Held weakly, so a subscription may outlive the event.
  return Subscription([weak = std::weak_ptr(_slots.emplace_back(std::make_shared<Slot>(std::move(handler))))] {
    if (const auto slot = weak.lock()) slot->removed = true;
  });
}

void TickEvent::Raise(Seconds elapsed) {
  for (const auto& slot : _slots) {
    if (!slot->removed) RunIsolated([&] { slot->handler(elapsed); });
  }
  // Erased only after the loop, because a handler may end its own subscription during the pass.
  _slots.remove_if([](const auto& slot) { return slot->removed; });
}

void TickEvent::Clear() {
  for (const auto& slot : _slots) slot->removed = true;
}

void Ticker::Tick() {
  SecondsTicked.Raise(_loop.DeltaTime());
}

}  // namespace vorlix
