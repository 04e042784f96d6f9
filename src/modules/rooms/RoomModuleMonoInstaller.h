// Binds the room's activation state and its analytics.
#pragma once

#include <string>

#include "ostrel/orchestration/KSTState.h"

namespace vorlix {

class Container;

struct RoomModuleMonoInstaller {
  std::string LoadRoomTrigger = KSTTrigger::LOAD_ROOM;

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
