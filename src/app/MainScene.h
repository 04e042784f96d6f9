// The services of the scene in which the whole game is played.
#pragma once

namespace vorlix {

class Scene;

void InstallMainScene(Scene& scene);

}  // namespace vorlix
