/*
 * Creates a template under a parent in the scene and reports it twice: once when it exists, and
 * again when the initializable objects in it are ready. The work is spread over frames as a
 * routine, and objects that may be destroyed meanwhile are held through ObjectRef and tested after
 * a wait.
 */
#include "ostrel/assets/view/Instantiator.h"

#include "ostrel/assets/IInitializableAsset.h"
#include "platform/scene/Scene.h"

namespace vorlix {
namespace {

std::vector<ObjectRef> InitializablesIn(QQuickItem* root) {
  std::vector<ObjectRef> found;
  for (QQuickItem* const object : ObjectsIn(root)) {
    if (dynamic_cast<IInitializableAsset*>(object)) found.emplace_back(object);
  }
  return found;
}

// A destroyed object counts as done, or the wait would never end. The cast to a reference throws
// on other types, so pass objects from InitializablesIn.
bool IsReadyOrGone(QQuickItem* object) {
  return !object || dynamic_cast<IInitializableAsset&>(*object).State() == InitializationState::Ready;
}

Routine Create(Scene& scene, std::string name, ObjectRef parent, Callback<QQuickItem*> ready,
               Callback<QQuickItem*> onInstantiation) {
  co_await NextFrame();
  if (!parent) co_return;
  const ObjectRef object = scene.Instantiate(name, parent);
  Call(onInstantiation, object.data());

  co_await NextFrame();
  const std::vector<ObjectRef> initializables = InitializablesIn(object);
  // With nothing to initialize the loop is skipped. Otherwise one more frame passes after the
  // check that succeeds.
  for (bool allReady = initializables.empty(); !allReady; co_await NextFrame()) {
    allReady = std::ranges::all_of(initializables, IsReadyOrGone);
  }
  if (object) Call(ready, object.data());
}

}  // namespace

Instantiator::Instantiator(Scene& scene) : _scene(scene), _routines(scene.Loop()) {}

void Instantiator::Instantiate(std::string name, QQuickItem* parent, Callback<QQuickItem*> ready,
                               Callback<QQuickItem*> onInstantiation) {
  _routines.Start(
      Create(_scene, std::move(name), parent ? parent : &_scene.Root(), std::move(ready), std::move(onInstantiation)));
}

void Instantiator::Destroy(QQuickItem* object) {
  _scene.Destroy(object);
}

void Instantiator::UnloadUnusedAssets() {
  _scene.UnloadUnusedAssets();
}

}  // namespace vorlix
