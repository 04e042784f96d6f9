// The base of a component of which a scene holds one at most. T is the derived component, a type that QML knows.
#pragma once

#include <QQmlEngine>

#include "platform/runtime/TypeName.h"
#include "platform/scene/Scene.h"

namespace vorlix {

/// A second one destroys itself. An override of `Inject` calls this one's first.
template <class T>
class SceneSingleton : public Component {
public:
  static bool Exists(const Scene& scene) { return Find(scene) != nullptr; }

  /// Creates it under the scene's root when there is none.
  static T& Instance(Scene& scene) {
    if (T* const existing = Find(scene)) return *existing;
    QQmlComponent source(qmlEngine(&scene.Root()));
    source.setData(ToQt("import Vorlix\n%1 { objectName: '%1' }").arg(ToQt(TypeName<T>())).toUtf8(), {});
    return scene.Instantiate<T>(source);
  }

protected:
  void Inject(Container&) override {
    _isInstance = !Exists(GetScene());
    if (!_isInstance) Destroy();
  }

private:
  static T* Find(const Scene& scene) {
    for (T* const candidate : ComponentsIn<T>(&scene.Root(), Search::IncludeInactive)) {
      if (candidate->_isInstance) return candidate;
    }
    return nullptr;
  }

  bool _isInstance = false;
};

}  // namespace vorlix
