// Holds the loading line and its status.
#pragma once

#include "ostrel/screens/IInfoLoadingService.h"

namespace vorlix {

class InfoLoadingService final : public IInfoLoadingService {
public:
  const std::string& Message() const override { return _message; }
  LoadingStatus Status() const override { return _status; }

  void SetLoadingStatus(std::string message, LoadingStatus status) override {
    // The initial state counts as well: an empty message with `IN_PROGRESS` raises nothing on a
    // new service.
    if (message == _message && status == _status) return;
    // Stored before the event is raised, because `InfoLoadingMessageView` reads `Message()` from
    // its handler.
    _message = message;
    _status = status;
    LoadingStatusChanged.Raise(message, status);
  }

private:
  std::string _message;
  LoadingStatus _status = LoadingStatus::IN_PROGRESS;
};

}  // namespace vorlix
