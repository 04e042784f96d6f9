// Binds the profile service.
#pragma once

#include <string>

namespace vorlix {

class Container;

struct UserProfileInstaller {
  std::string IsActiveKey = "userProfile.isEnabled";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
