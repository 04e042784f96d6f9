// Puts the time machine's overlay on the table: the table screen keeps a layer for testers' tools, and knows nothing
// of what goes into it.
#pragma once

#include "ostrel/screens/IScreenManager.h"
#include "platform/scene/Scene.h"

namespace vorlix {

class PokerTimeMachinePlacer {
public:
  /// The layer of the table screen, and the overlay's template.
  static constexpr const char* ToolsLayer = "TableToolsLayer";
  static constexpr const char* OverlayTemplate = "PokerTimeMachineOverlay";

  PokerTimeMachinePlacer(Scene& scene, IScreenManager& screens);

private:
  void OnScreenLoaded();

  Scene& _scene;
  Subscription _screens;
};

}  // namespace vorlix
