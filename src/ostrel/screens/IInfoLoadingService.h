// The one line of text that tells the player what a load is doing.
#pragma once

#include <string>

#include "platform/runtime/Event.h"

namespace vorlix {

enum class LoadingStatus { IN_PROGRESS, RECONNECTING, STOPPED };

class IInfoLoadingService {
public:
  virtual ~IInfoLoadingService() = default;

  virtual const std::string& Message() const = 0;
  virtual LoadingStatus Status() const = 0;
  virtual void SetLoadingStatus(std::string message, LoadingStatus status) = 0;

  /// Raised on a change only.
  Event<const std::string&, LoadingStatus> LoadingStatusChanged;
};

}  // namespace vorlix
