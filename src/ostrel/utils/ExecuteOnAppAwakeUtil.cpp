/*
 * Runs the stored callbacks once, when focus returns or a pause ends, whichever comes first.
 */
#include "ostrel/utils/ExecuteOnAppAwakeUtil.h"

#include "platform/runtime/Console.h"

namespace vorlix {

ExecuteOnAppAwakeUtil::ExecuteOnAppAwakeUtil(Application& application) {
  _subscriptions += application.FocusChanged.Subscribe([this](bool focused) {
    if (focused) ExecuteWaiting();
  });
  _subscriptions += application.PauseChanged.Subscribe([this](bool paused) {
    if (!paused) ExecuteWaiting();
  });
}

void ExecuteOnAppAwakeUtil::ExecuteWaiting() {
  // The list is emptied first, so a callback added during the run waits for the next return.
  for (const Action& callback : std::exchange(_executeCallbacks, {})) RunIsolated([&] { Call(callback); });
}

}  // namespace vorlix
