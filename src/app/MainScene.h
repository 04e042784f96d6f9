// The services of the scene in which the whole game is played.
#pragma once

namespace vorlix {

class Container;
class Scene;

/// The framework's services, without any feature; the test scenes stand on them too.
void InstallFramework(Container& container);
void InstallMainScene(Scene& scene);

}  // namespace vorlix
