// Handles on event subscriptions, timers and requests: dropping the handle cancels the thing.
#pragma once

#include <vector>

#include "platform/runtime/Callback.h"

namespace vorlix {

class [[nodiscard]] Subscription {
public:
  Subscription() = default;
  explicit Subscription(Action cancel) : _cancel(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, {})) {}
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Cancel(); }

  void Cancel();
  /// Lets it run for as long as its source lives. Only for callbacks that touch nothing shorter-lived.
  void Detach() { _cancel = {}; }
  /// True until cancelled or detached; a timer that has fired still counts.
  explicit operator bool() const { return static_cast<bool>(_cancel); }

private:
  Action _cancel;
};

class Subscriptions {
public:
  void operator+=(Subscription subscription) { _all.push_back(std::move(subscription)); }
  void Clear() { std::exchange(_all, {}); }
  bool Empty() const { return _all.empty(); }

private:
  std::vector<Subscription> _all;
};

}  // namespace vorlix
