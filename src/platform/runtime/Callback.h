// Callbacks, and the guard that keeps one from outliving what it touches.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vorlix {

template <class... Args>
using Callback = std::function<void(Args...)>;
using Action = Callback<>;

/// Calls a callback that may be absent.
template <class... Params, class... Args>
void Call(const Callback<Params...>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// A member that marks how long its owner may be called back.
class Lifetime {
public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  /// Wraps a callback so that it does nothing once this lifetime has ended or been reset.
  template <class Function>
  auto Guard(Function function) const {
    // The return type lets overloads ask what the wrapped function can be called with.
    return [alive = std::weak_ptr(_token), function = std::move(function)]<class... Args>(
               Args&&... args) -> std::void_t<std::invoke_result_t<const Function&, Args...>> {
      if (!alive.expired()) function(std::forward<Args>(args)...);
    };
  }

  /// Silences every callback guarded so far; later ones work again.
  void Reset() { _token = std::make_shared<bool>(); }

private:
  std::shared_ptr<bool> _token = std::make_shared<bool>();
};

}  // namespace vorlix
