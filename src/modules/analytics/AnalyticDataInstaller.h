// Binds the aggregators that turn the features' signals into analytics events, and declares those signals.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

/// After the features' installers, whose services the aggregators read.
struct AnalyticDataInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
