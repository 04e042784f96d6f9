// A routine that its owner steps from one yield to the next:
//
//   SteppedRoutine Player::FadeOut() {
//     co_yield WaitTimer::Wait(2s);
//     while (Quieten()) co_yield {};  // goes on in the next frame
//   }
#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <variant>

#include "platform/runtime/Time.h"

namespace vorlix {

class CoroutineHandle;
using SequenceHandle = std::shared_ptr<CoroutineHandle>;

class [[nodiscard]] SteppedRoutine {
public:
  /// What it waits for: the next frame, a length of time, or the end of another routine.
  using Yielded = std::variant<std::monostate, Seconds, SequenceHandle>;

  struct promise_type {
    SteppedRoutine get_return_object() { return SteppedRoutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    std::suspend_always yield_value(Yielded value);
    void return_void() const {}
    void unhandled_exception() const;

    Yielded current;
  };

  SteppedRoutine(SteppedRoutine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~SteppedRoutine();

  /// Runs to the next yield; false once it has ended. An exception ends it, and is logged.
  bool MoveNext();
  const Yielded& Current() const { return _handle.promise().current; }

private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit SteppedRoutine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

namespace WaitTimer {

constexpr Seconds Wait(Seconds time) {
  return time;
}

}  // namespace WaitTimer
}  // namespace vorlix
