// Binds the gift code service and the popup in which the player types a code.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct GiftInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
