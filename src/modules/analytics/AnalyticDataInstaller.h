// Binds the aggregators that turn the features' signals into analytics events, and declares those signals.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct AnalyticDataInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
