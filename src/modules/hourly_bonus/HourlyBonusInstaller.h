// Binds the hourly bonus: its service, its status and the dashboard widget's presenter.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct HourlyBonusInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
