// Binds the stake lobby's service and model.
#pragma once

namespace vorlix {

class Container;

struct SelectYourStakesInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
