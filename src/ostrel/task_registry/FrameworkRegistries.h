// The framework's tasks and conditions that a configuration may name.
#pragma once

#include "ostrel/sequence_config/Registries.h"

namespace vorlix {

/// A scene that uses configurations binds it: `container.BindValue(FrameworkRegistries())`.
Registries FrameworkRegistries();

}  // namespace vorlix
