// A synchronous multicast event.
#pragma once

#include "platform/runtime/Subscription.h"

namespace vorlix {

/// The part of an event that does not depend on its arguments, compiled once.
class EventBase {
public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  ~EventBase() { Clear(); }

  bool HasSubscribers() const;
  /// Drops every subscriber; their handles become harmless.
  void Clear();

protected:
  Subscription Add(std::shared_ptr<void> handler);
  void ForEach(void (*visit)(void* context, void* handler), void* context) const;

private:
  struct Handlers;
  std::shared_ptr<Handlers> _handlers;
};

/// Handlers run in subscription order. One added during a raise waits for the next; one removed during a raise is not
/// called; destroying the event ends the raise. A handler's exception reaches whoever raised the event.
template <class... Args>
class Event : public EventBase {
public:
  using Handler = Callback<Args...>;

  Subscription Subscribe(Handler handler) { return Add(std::make_shared<Handler>(std::move(handler))); }

  void Raise(Args... args) const {
    auto call = [&](void* handler) { (*static_cast<Handler*>(handler))(args...); };
    ForEach([](void* context, void* handler) { (*static_cast<decltype(call)*>(context))(handler); }, &call);
  }
};

}  // namespace vorlix
