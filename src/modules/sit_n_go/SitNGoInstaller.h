// Binds the Sit-n-Go lobby's service and model.
#pragma once

namespace vorlix {

class Container;

struct SitNGoInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
