// The base of every view: an item of the scene that has a life cycle.
//
// An "object" is any QQuickItem. It is active while it and all its ancestors are visible; its sorting order is its z.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "platform/runtime/Container.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Properties.h"

namespace vorlix {

class Scene;

/// A reference that reads as null once its object has been destroyed.
template <class T>
using Ref = QPointer<T>;
using ObjectRef = Ref<QQuickItem>;

/// Hooks come in this order: Inject, OnEnable, Start, Update..., OnDisable, OnDestroy. An exception ends only its hook.
class Component : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool componentEnabled READ IsComponentEnabled WRITE SetComponentEnabled)

public:
  void SetActive(bool active) { setVisible(active); }
  bool IsActive() const { return isVisible(); }

  /// A disabled component is still drawn and its routines go on, but it is not started or updated.
  void SetComponentEnabled(bool enabled);
  bool IsComponentEnabled() const { return _componentEnabled; }
  bool IsActiveAndEnabled() const { return _running; }

  /// Removes it with its children at the end of the frame.
  void Destroy();

  /// The routine survives the component's being disabled, and dies with it.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// From Inject on.
  Scene& GetScene() const;
  FrameLoop& Loop() const;

protected:
  /// Takes services. Parents come before children, and inactive components are injected too.
  virtual void Inject(Container& /*container*/) {}
  /// After the whole template has been injected, and whenever the component becomes active and enabled again.
  virtual void OnEnable() {}
  /// Once, before the first Update.
  virtual void Start() {}
  /// A component that keeps these two as they are here is not called again; an override need not call them.
  virtual void Update() { _updates = false; }
  virtual void LateUpdate() { _lateUpdates = false; }
  virtual void OnDisable() {}
  /// Not called when QML itself deletes the item, as a Repeater does.
  virtual void OnDestroy() {}

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

  /// Both end right after OnDestroy.
  Subscriptions _subscriptions;
  Lifetime _lifetime;

private:
  friend Scene;
  enum class Life { Created, Injected, Awake, Destroyed };

  void Refresh();
  void End();

  Scene* _scene = nullptr;
  Life _life = Life::Created;
  bool _componentEnabled = true;
  bool _running = false;
  bool _started = false;
  bool _updates = true;
  bool _lateUpdates = true;
  std::optional<RoutineHost> _routines;
};

enum class Search { ActiveOnly, IncludeInactive };

/// The object and everything below it, parents first.
std::vector<QQuickItem*> ObjectsIn(QQuickItem* root, Search search = Search::ActiveOnly);

/// The components on and below an object that are a T, which may be an interface.
template <class T>
std::vector<T*> ComponentsIn(QQuickItem* root, Search search = Search::ActiveOnly) {
  std::vector<T*> found;
  for (QQuickItem* const object : ObjectsIn(root, search)) {
    if (T* const component = dynamic_cast<T*>(object)) found.push_back(component);
  }
  return found;
}

template <class T>
T* ComponentIn(QQuickItem* root, Search search = Search::IncludeInactive) {
  const std::vector<T*> found = ComponentsIn<T>(root, search);
  return found.empty() ? nullptr : found.front();
}

/// The object itself or its nearest ancestor that is a T.
template <class T>
T* ComponentAbove(QQuickItem* object) {
  for (; object; object = object->parentItem()) {
    if (T* const component = dynamic_cast<T*>(object)) return component;
  }
  return nullptr;
}

/// Moves an object under another parent, with which it will also be destroyed.
void SetParent(QQuickItem& object, QQuickItem& parent);

/// The first object on or below `root` with that objectName.
QQuickItem* FindObject(QQuickItem* root, std::string_view name, Search search = Search::ActiveOnly);

}  // namespace vorlix
