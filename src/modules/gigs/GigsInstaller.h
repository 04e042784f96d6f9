// Binds the gigs service and the presenters of the gigs widget and popup.
#pragma once

#include <string>

namespace vorlix {

class Container;

struct GigsInstaller {
  std::string FeatureConfigKey = "gigs.isEnabled";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
