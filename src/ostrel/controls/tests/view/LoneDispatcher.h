// A component of which a scene holds one.
#pragma once

#include "ostrel/controls/view/SceneSingleton.h"

namespace vorlix {

class LoneDispatcher : public SceneSingleton<LoneDispatcher> {
  Q_OBJECT
};

}  // namespace vorlix
