// Binds the game's own user record and native interface, the social login, and the upgrade button's presenter.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct AccountInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
