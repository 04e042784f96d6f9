// Binds the game's progressions service, which knows the rewards of chips and gold.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct KstProgressionsInstaller {
  std::string VlxRewardAttributeSet = "VlxRewardAttributes";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
