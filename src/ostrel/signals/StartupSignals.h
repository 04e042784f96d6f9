// The signals that mark the progress of start-up and of its tasks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorlix {

struct AppStartedSignal {
  std::optional<std::string> FromWhere;
};

struct BundlesDownloadedSignal {
  std::int64_t DownloadDurationMs = 0;
};

struct StartupCompletesSignal {
  std::string DestinationScreen;
};

struct TaskStartedSignal {
  std::string Name;
};

struct TaskCompletedSignal {
  std::string Name;
};

struct PurchaseSetupFailedSignal {
  std::string Error;
};

}  // namespace vorlix
