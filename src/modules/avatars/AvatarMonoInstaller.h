// Binds the avatar service.
#pragma once

#include "modules/avatars/IAvatarService.h"
#include "platform/runtime/Container.h"

namespace vorlix {

/// The avatar that stands in for any other. It must be in a bundle that is always loaded.
struct DefaultAvatarTemplateId {
  /// What the ids of its pictures begin with.
  std::string look = "DefaultPlayer";
  std::string front = "DefaultPlayer_front_avatar";
  std::string side = "DefaultPlayer_side_avatar";
  std::string frontUI = "DefaultPlayer_front_avatar_ui";
  std::string sideUI = "DefaultPlayer_side_avatar_ui";

  const std::string& GetAvatarTemplateId(TablePosition position) const {
    return position == TablePosition::Center ? front : side;
  }
  const std::string& GetAvatarUITemplateId(TablePosition position) const {
    return position == TablePosition::Center ? frontUI : sideUI;
  }
};

struct AvatarMonoInstaller {
  DefaultAvatarTemplateId DefaultAvatar;

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
