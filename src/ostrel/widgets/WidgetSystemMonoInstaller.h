// Binds the widget service.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct WidgetSystemMonoInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
