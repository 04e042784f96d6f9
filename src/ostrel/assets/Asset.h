// What a bundle holds.
#pragma once

#include <string>
#include <variant>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Sprite.h"

namespace vorlix {

/// Names a QML file that is compiled into the game: a bundle brings no code.
struct TemplateAsset {
  std::string Name;
};

struct TextAsset {
  std::string Name;
  std::string Text;
};

using Asset = std::variant<TemplateAsset, Sprite, AudioClipPtr, TextAsset>;

}  // namespace vorlix
