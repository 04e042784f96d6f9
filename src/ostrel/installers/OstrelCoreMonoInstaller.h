// Binds what every other service leans on: the signal bus, the app's events, the orchestrator and the frame services.
#pragma once

#include "ostrel/orchestration/KSTState.h"
#include "platform/runtime/Container.h"

namespace vorlix {

struct OstrelCoreMonoInstaller {
  std::string AppInitialState = KSTState::INIT;

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
