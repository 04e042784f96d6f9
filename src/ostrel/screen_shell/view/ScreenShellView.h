// The objects of the main scene that the screen manager works with. It is their parent, and the area they cover.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class ScreenShellView : public Component {
  Q_OBJECT
  WIRED(QQuickItem*, darkOverlay)
  TUNED(QQuickItem*, preloadedInitialScreen, nullptr)
};

}  // namespace vorlix
