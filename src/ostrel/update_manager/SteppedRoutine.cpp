/*
 * Drives a coroutine from yield to yield and destroys its frame with the owner.
 */
#include "ostrel/update_manager/SteppedRoutine.h"

#include "platform/runtime/Console.h"

namespace vorlix {

std::suspend_always SteppedRoutine::promise_type::yield_value(Yielded value) {
  current = std::move(value);
  return {};
}

void SteppedRoutine::promise_type::unhandled_exception() const {
  Console::LogException(std::current_exception());
}

SteppedRoutine::~SteppedRoutine() {
  // The handle is null after a move.
  if (_handle) _handle.destroy();
}

bool SteppedRoutine::MoveNext() {
  // Resuming an ended coroutine is undefined behaviour, so further calls only return false.
  if (!_handle.done()) _handle.resume();
  return !_handle.done();
}

}  // namespace vorlix
