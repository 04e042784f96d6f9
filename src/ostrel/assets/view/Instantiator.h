// The asset service's hand in the scene: it creates templates, and waits for them to be ready.
#pragma once

#include <string>

#include "platform/runtime/Routine.h"

class QQuickItem;

namespace vorlix {

class Scene;

class Instantiator {
public:
  explicit Instantiator(Scene& scene);

  /// Gives up, and drops the callbacks, when the parent or the new object is destroyed meanwhile.
  void Instantiate(std::string name, QQuickItem* parent, Callback<QQuickItem*> ready,
                   Callback<QQuickItem*> onInstantiation);
  void Destroy(QQuickItem* object);
  void UnloadUnusedAssets();

private:
  Scene& _scene;
  RoutineHost _routines;
};

}  // namespace vorlix
