// Asks the player whether to try a failed request again.
#pragma once

#include <string>

#include "platform/runtime/Callback.h"

namespace vorlix {

class IReconnectDialogService {
public:
  virtual ~IReconnectDialogService() = default;

  /// `dorrixResponse` is the text of the backend's answer.
  virtual void ShowReconnectDialog(Action reconnectCallback, Action cancelCallback,
                                   const std::string& dorrixResponse = {}, const std::string& message = {}) = 0;
};

}  // namespace vorlix
