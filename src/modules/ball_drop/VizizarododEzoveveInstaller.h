// Binds the ball-drop machine: its model, the analytics service and the publishers that the model reports through.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct VizizarododEzoveveInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
