/*
 * Empties the stored action before running it, so cancelling again, even from inside it, finds
 * nothing.
 */
#include "platform/runtime/Subscription.h"

namespace vorlix {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  Call(std::exchange(_cancel, std::exchange(other._cancel, {})));
  return *this;
}

void Subscription::Cancel() {
  Call(std::exchange(_cancel, {}));
}

}  // namespace vorlix
