// Binds the looks shop's service and the presenter of its sub-screen.
#pragma once

namespace vorlix {

class Container;

struct FreshLooksInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
