// Binds the scratch cards' service and their popup's presenter.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct ScratchersInstaller {
  std::string FeatureConfigKey = "scratchers.isEnabled";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
