/*
 * Turns the renderer's name and the player's choice of backend into the drawing settings.
 */
#include "platform/desktop/internal/Drawing.h"

#include <algorithm>
#include <array>

namespace vorlix {
namespace {

bool IsSoftwareRasteriser(std::string_view renderer) {
  return std::ranges::any_of(std::array<std::string_view, 3>{"llvmpipe", "softpipe", "Software Rasterizer"},
                             [&](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
}

}  // namespace

Drawing ChooseDrawing(const std::optional<std::string>& renderer, std::string_view backendChosen) {
  const bool rasterisedInSoftware = !renderer || IsSoftwareRasteriser(*renderer);
  // Without OpenGL the choice cannot count. With "llvmpipe" and a backend other than "software",
  // OpenGL stays, yet `OnTheProcessor` is true and `Samples` is 0.
  const bool adaptation = !renderer || (backendChosen.empty() ? rasterisedInSoftware : backendChosen == "software");
  return {.SceneGraphInSoftware = adaptation,
          .OnTheProcessor = adaptation || rasterisedInSoftware,
          .Samples = adaptation || rasterisedInSoftware ? 0 : 4};
}

}  // namespace vorlix
