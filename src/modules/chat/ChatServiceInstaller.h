// Binds the chat service.
#pragma once

#include <string>

namespace vorlix {

class Container;

struct ChatServiceInstaller {
  /// Names both the player's switch and the remote value that makes chat available.
  std::string PreferenceKey = "chat.isEnabled";
  std::string MutedUsersKey = "chat.mutedUsers";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
