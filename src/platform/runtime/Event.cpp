/*
 * Keeps type-erased handlers in a shared list. Removal blanks a slot, and gaps are closed only
 * when no raise is walking the list, so indices hold through nested raises. Subscriptions refer to
 * the list weakly, so cancelling after the event is gone does nothing.
 */
#include "platform/runtime/Event.h"

#include <algorithm>

#include "platform/runtime/ScopeExit.h"

namespace vorlix {

struct EventBase::Handlers {
  struct Slot {
    std::uint64_t id;
    std::shared_ptr<void> handler;  // null once removed: slots keep their places while a raise walks them
  };

  void Remove(std::uint64_t id) {
    // Ids only grow and slots are appended, so the list stays sorted for a binary search.
    const auto slot = std::ranges::lower_bound(slots, id, {}, &Slot::id);
    if (slot == slots.end() || slot->id != id) return;
    const auto handler = std::move(slot->handler);  // what it captured dies last, when the list is sound again
    hasGaps = true;
    Compact();
  }

  void Compact() {
    if (raises > 0 || !std::exchange(hasGaps, false)) return;
    std::erase_if(slots, [](const Slot& slot) { return !slot.handler; });
  }

  std::vector<Slot> slots;
  std::uint64_t nextId = 0;
  int raises = 0;
  bool hasGaps = false;
  bool cleared = false;
};

bool EventBase::HasSubscribers() const {
  return _handlers && std::ranges::any_of(_handlers->slots, [](const auto& slot) { return slot.handler != nullptr; });
}

void EventBase::Clear() {
  // The list is detached, not emptied: a raise in progress holds its own reference, sees the flag
  // and stops.
  if (const auto handlers = std::exchange(_handlers, nullptr)) handlers->cleared = true;
}

Subscription EventBase::Add(std::shared_ptr<void> handler) {
  if (!_handlers) _handlers = std::make_shared<Handlers>();
  const std::uint64_t id = _handlers->nextId++;
  _handlers->slots.push_back({id, std::move(handler)});
  return Subscription([weak = std::weak_ptr(_handlers), id] {
    if (const auto handlers = weak.lock()) handlers->Remove(id);
  });
}

void EventBase::ForEach(void (*visit)(void*, void*), void* context) const {
  const auto handlers = _handlers;
  if (!handlers) return;
  ++handlers->raises;
  const ScopeExit done([&] {
    --handlers->raises;
    handlers->Compact();
  });
  for (std::size_t i = 0, count = handlers->slots.size(); i < count && !handlers->cleared; ++i) {
    // The copy keeps a handler alive while it runs, even if it cancels itself.
    if (const auto handler = handlers->slots[i].handler) visit(context, handler.get());
  }
}

}  // namespace vorlix
