/*
 * Folds life stage, enabled flag and visibility into one running state, and calls OnEnable or
 * OnDisable when that state flips. The scene moves a component through its stages; completion here
 * only reports it to the scene found through its QML context. The searches at the end walk child
 * items, parents first.
 */
#include "platform/scene/Component.h"

#include "platform/runtime/Console.h"
#include "platform/scene/Scene.h"

namespace vorlix {
namespace {

// In an ActiveOnly search an inactive object cuts off its whole branch, even when it is the root.
void Collect(QQuickItem* object, Search search, std::vector<QQuickItem*>& found) {
  if (!object || (search == Search::ActiveOnly && !object->isVisible())) return;
  found.push_back(object);
  for (QQuickItem* const child : object->childItems()) Collect(child, search, found);
}

}  // namespace

void Component::SetComponentEnabled(bool enabled) {
  _componentEnabled = enabled;
  Refresh();
}

void Component::Destroy() {
  GetScene().Destroy(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_life == Life::Destroyed) return {};
  if (!_routines) _routines.emplace(Loop());
  return _routines->Start(std::move(routine));
}

void Component::StopAllRoutines() {
  if (_routines) _routines->StopAll();
}

Scene& Component::GetScene() const {
  if (!_scene) throw std::logic_error(std::string(metaObject()->className()) + " belongs to no scene");
  return *_scene;
}

FrameLoop& Component::Loop() const {
  return GetScene().Loop();
}

void Component::componentComplete() {
  QQuickItem::componentComplete();
  if (Scene* const scene = Scene::Of(*this)) scene->NoteCreated(*this);
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) Refresh();
}

void Component::Refresh() {
  const bool running = _life == Life::Awake && _componentEnabled && isVisible();
  // Only a change gets past here, so the two hooks alternate: hiding a component that is already
  // disabled calls neither.
  if (std::exchange(_running, running) == running) return;
  // The scene skips its unstarted components until this is set, so one first shown long after it
  // awoke would otherwise go on waiting.
  if (running && !_started && _scene) _scene->_mayStart = true;
  RunIsolated([&] { running ? OnEnable() : OnDisable(); });
}

void Component::End() {
  // Marked first, so that Refresh finds it not running and calls OnDisable, and a routine that a
  // last hook tries to start is refused.
  const Life last = std::exchange(_life, Life::Destroyed);
  if (last == Life::Created || last == Life::Destroyed) return;
  Refresh();
  RunIsolated([this] { OnDestroy(); });
  StopAllRoutines();
  _subscriptions.Clear();
  _lifetime.Reset();
}

std::vector<QQuickItem*> ObjectsIn(QQuickItem* root, Search search) {
  std::vector<QQuickItem*> found;
  Collect(root, search, found);
  return found;
}

void SetParent(QQuickItem& object, QQuickItem& parent) {
  object.setParent(&parent);
  object.setParentItem(&parent);
}

QQuickItem* FindObject(QQuickItem* root, std::string_view name, Search search) {
  const QString wanted = ToQt(name);
  for (QQuickItem* const object : ObjectsIn(root, search)) {
    if (object->objectName() == wanted) return object;
  }
  return nullptr;
}

}  // namespace vorlix
