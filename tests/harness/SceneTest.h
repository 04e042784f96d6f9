// The fixture for views: an empty scene in an offscreen window.
#pragma once

#include "platform/scene/Scene.h"
#include "tests/harness/StageDriver.h"

namespace vorlix {

/// Bind what the views need in `scene->Services()`, call `scene->Start()`, then instantiate them. A fixture whose own
/// members are bound there calls `scene.reset()` in its destructor.
class SceneTest : public testing::Test, public StageDriver {
public:
  using StageDriver::Run;

  std::unique_ptr<Scene> scene = std::make_unique<Scene>(stage, services);
};

}  // namespace vorlix
