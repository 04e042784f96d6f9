// Gives the network a chance to come back before a failed request is tried again.
#pragma once

#include <string>

#include "platform/runtime/Callback.h"

namespace vorlix {

class IBadNetworkService {
public:
  virtual ~IBadNetworkService() = default;

  /// On the loading screen, counts down and then runs `onComplete`; anywhere else, runs it at once. An empty reason
  /// shows the default one.
  virtual void ShowBadNetworkInfo(Action onComplete, const std::string& reason) = 0;
};

}  // namespace vorlix
