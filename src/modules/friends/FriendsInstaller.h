// Binds the friends switch and its card's presenter.
#pragma once

namespace vorlix {

class Container;

struct FriendsInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
