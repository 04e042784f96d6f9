// How the window draws, chosen from the OpenGL that the machine has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlix {

struct Drawing {
  /// Qt Quick's own software renderer, which draws only what changed since the last frame, in place of OpenGL.
  bool SceneGraphInSoftware = false;
  /// The processor draws every pixel, with no display's beat to wait for: a frame can take longer than the game's.
  bool OnTheProcessor = false;
  /// Smooths the edges of turned pictures; only a graphics card affords it.
  int Samples = 0;
};

/// `renderer` names the OpenGL renderer, or is nothing where there is no OpenGL. Where OpenGL is only a software
/// rasteriser, it redraws the whole window for every change, however small, and the adaptation redraws the change
/// alone. `backendChosen` is the player's own choice of Qt Quick's backend, which stands.
Drawing ChooseDrawing(const std::optional<std::string>& renderer, std::string_view backendChosen);

}  // namespace vorlix
