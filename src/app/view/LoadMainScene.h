// The first scene's only work: it lets one frame be drawn, and then loads the main scene.
#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace vorlix {

class LoadMainScene : public Component {
  Q_OBJECT
  TUNED(int, mainSceneIndex, 1)

protected:
  void Start() override { GetScene().Services().Get<SceneManager>().LoadScene(mainSceneIndex); }
};

}  // namespace vorlix
