#include "debug/time_machine/view/PokerTimeMachinePlacer.h"

#include "debug/time_machine/view/PokerTimeMachineView.h"

namespace vorlix {

PokerTimeMachinePlacer::PokerTimeMachinePlacer(Scene& scene, IScreenManager& screens) : _scene(scene) {
  _screens = screens.ScreenLoaded.Subscribe([this] { OnScreenLoaded(); });
}

void PokerTimeMachinePlacer::OnScreenLoaded() {
  QQuickItem* const layer = _scene.Find(ToolsLayer);
  // The overlay hides itself while the machine is off, and goes with the screen.
  if (!layer || ComponentIn<PokerTimeMachineView>(layer)) return;
  _scene.Instantiate(OverlayTemplate, layer);
}

}  // namespace vorlix
