// Binds the daily bonus's service and its popup's presenter.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct DailyBonusInstaller {
  std::string IsActiveKey = "dailyBonus.isEnabled";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
