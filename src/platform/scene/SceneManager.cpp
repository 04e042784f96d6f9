/*
 * Loads scenes in two steps: a request looks up its definition and queues the work on the frame
 * loop, which later swaps the old scene for the new one and reports success or failure through the
 * events.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace vorlix {

SceneManager::SceneManager(Stage& stage, Container& platform, std::vector<SceneDefinition> scenes)
    : _stage(stage), _platform(platform), _scenes(std::move(scenes)) {
  platform.BindInstance(*this);
}

SceneManager::~SceneManager() = default;

void SceneManager::LoadScene(int buildIndex) {
  // Throws at once for a bad index; a negative one turns into a huge unsigned value and fails too.
  const SceneDefinition& definition = _scenes.at(static_cast<std::size_t>(buildIndex));
  _loading = _platform.Get<FrameLoop>().After(0s, [this, &definition] { Load(definition); });
}

void SceneManager::LoadScene(std::string_view name) {
  const auto scene = std::ranges::find(_scenes, name, &SceneDefinition::Name);
  if (scene == _scenes.end()) throw std::out_of_range("There is no scene named " + std::string(name));
  LoadScene(static_cast<int>(scene - _scenes.begin()));
}

void SceneManager::Load(const SceneDefinition& definition) {
  _current.reset();
  try {
    _current = std::make_unique<Scene>(_stage, _platform, definition.Name);
    Call(definition.Install, *_current);
    _current->Start();
  } catch (...) {
    // Dropped before anyone hears of the failure, so a subscriber finds `Current()` null, not a
    // half-installed scene.
    _current.reset();
    if (!LoadFailed.HasSubscribers()) throw;
    return LoadFailed.Raise(std::current_exception());
  }
  SceneLoaded.Raise(*_current);
}

}  // namespace vorlix
