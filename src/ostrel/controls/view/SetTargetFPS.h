// Sets the game's frame rate when it starts.
#pragma once

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Component.h"

namespace vorlix {

class SetTargetFPS : public Component {
  Q_OBJECT
  TUNED(int, targetFps, 60)

protected:
  void Start() override { Loop().SetTargetFrameRate(targetFps); }
};

}  // namespace vorlix
