// Fills the debug panel with the game's pages.
#pragma once

namespace vorlix {

class DebugPanel;

/// Once a run, after the first scene has loaded.
void RegisterDebugPages(DebugPanel& panel);

}  // namespace vorlix
