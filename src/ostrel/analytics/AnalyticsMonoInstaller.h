// Binds the analytics sender, and declares the start-up and login signals that it reports.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct AnalyticsMonoInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
