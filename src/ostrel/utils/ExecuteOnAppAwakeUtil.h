// Puts callbacks off until the app next comes back to the foreground.
#pragma once

#include "platform/runtime/Application.h"

namespace vorlix {

class ExecuteOnAppAwakeUtil {
public:
  explicit ExecuteOnAppAwakeUtil(Application& application);

  void AddOnAppAwakeExecution(Action executeCallback) { _executeCallbacks.push_back(std::move(executeCallback)); }

private:
  void ExecuteWaiting();

  std::vector<Action> _executeCallbacks;
  Subscriptions _subscriptions;
};

}  // namespace vorlix
