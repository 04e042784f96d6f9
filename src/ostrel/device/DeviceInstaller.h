// Binds the plugin with its bridge and wrapper, the native interface, the device record and the keep-alive.
#pragma once

#include "platform/runtime/Container.h"

namespace vorlix {

struct DeviceInstaller {
  /// Off for an app that binds a native interface of its own.
  bool BindDefaultNativeInterface = true;

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
