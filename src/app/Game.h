// The whole game, on a platform that somebody else provides: the desktop's, or a test's.
#pragma once

#include "platform/scene/SceneManager.h"
#include "platform/storage/Settings.h"

namespace vorlix {

/// It starts with the next frame.
class Game {
public:
  Game(Container& platform, Settings settings);
  ~Game();

  SceneManager& Scenes() { return _scenes; }

private:
  Container _services;
  Subscription _crashReporting;
  SceneManager _scenes;
  Subscription _registeringPages;
};

}  // namespace vorlix
