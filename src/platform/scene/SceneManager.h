// The scenes of the build, of which one is loaded at a time.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Container.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

class Scene;
class Stage;

struct SceneDefinition {
  /// Also the name of the QML file that holds its objects.
  std::string Name;
  /// Runs its installers.
  Callback<Scene&> Install;
};

class SceneManager {
public:
  /// Binds itself in `platform`.
  SceneManager(Stage& stage, Container& platform, std::vector<SceneDefinition> scenes);
  ~SceneManager();

  /// Replaces the loaded scene in the next frame. An unknown scene is an error.
  void LoadScene(int buildIndex);
  void LoadScene(std::string_view name);

  /// Null before the first scene has loaded.
  Scene* Current() const { return _current.get(); }
  Event<Scene&> SceneLoaded;
  /// A scene whose installers or services threw is gone again. Without a subscriber the exception is logged.
  Event<std::exception_ptr> LoadFailed;

private:
  void Load(const SceneDefinition& definition);

  Stage& _stage;
  Container& _platform;
  std::vector<SceneDefinition> _scenes;
  std::unique_ptr<Scene> _current;
  Subscription _loading;
};

}  // namespace vorlix
