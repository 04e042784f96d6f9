// A loaded scene: a tree of objects, and the container of the services that they use.
#pragma once

#include <QQmlContext>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Component.h"

namespace vorlix {

class Stage;

/// A template that does not exist or cannot be created; the message has the file and line.
class TemplateError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class Scene {
public:
  /// Creates the root from a template (an empty root for an empty id). Nothing is injected before `Start`, so that
  /// installers can run in between. The scene binds itself in its container, whose parent is `platform`.
  Scene(Stage& stage, Container& platform, std::string_view rootTemplate = {});
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  /// Destroys the objects, then the services.
  ~Scene();

  /// Wakes the root's components and starts the container.
  void Start();

  Container& Services() { return *_services; }
  FrameLoop& Loop() const { return _loop; }
  QQuickItem& Root() const { return *_root; }
  /// The game time at which the scene was made.
  Seconds LoadedAt() const { return _loadedAt; }

  static bool HasTemplate(std::string_view id);
  /// Creates the QML file of that name under `parent` (or the root), names it `id` unless it names itself, then injects
  /// and enables its components.
  QQuickItem* Instantiate(std::string_view id, QQuickItem* parent = nullptr);
  /// The same for a template that a view holds: WIRED(QQmlComponent*, rowTemplate).
  QQuickItem* Instantiate(QQmlComponent& source, QQuickItem* parent = nullptr);

  /// The new object's first component that is a T; it is an error when there is none.
  template <class T, class Source>
  T& Instantiate(Source&& source, QQuickItem* parent = nullptr) {
    T* const component = ComponentIn<T>(Instantiate(source, parent));
    if (!component) throw TemplateError(std::string("The template holds no ") + T::staticMetaObject.className());
    return *component;
  }

  /// Takes effect at the end of the frame. Null is ignored.
  void Destroy(QQuickItem* object);

  /// Frees the decoded pictures and script objects that nothing uses any more.
  void UnloadUnusedAssets();

  /// The first active object of that name.
  QQuickItem* Find(std::string_view name) const { return FindObject(_root.get(), name); }

  template <class T>
  T* Find(Search search = Search::ActiveOnly) const {
    return ComponentIn<T>(_root.get(), search);
  }

private:
  friend Component;

  static Scene* Of(const QObject& object);
  void NoteCreated(Component& component);

  QQuickItem* Create(QQmlComponent& source, QQuickItem* parent, std::string_view name = {});
  void Awaken(QQuickItem* root);
  void StartComponents();
  /// Calls the hook of each component in the list that is running, and keeps in the list those that override it.
  static void UpdateComponents(std::vector<Ref<Component>>& components, void (Component::*hook)(),
                               bool Component::*overridden);
  void DestroyDoomed();
  static void EndComponents(QQuickItem* root);

  FrameLoop& _loop;
  Seconds _loadedAt;
  QQmlContext _context;
  std::unique_ptr<Container> _services;
  std::unique_ptr<QQuickItem> _root;
  /// Components that QML has made by itself, as a Repeater does: they wake with the next frame.
  std::vector<Ref<Component>> _created;
  /// Awake, and not started yet. Looked through only when one of them may have begun to run.
  std::vector<Ref<Component>> _unstarted;
  bool _mayStart = false;
  /// Started, and as far as is known, with an Update or LateUpdate of their own: an idle frame need not visit every
  /// item.
  std::vector<Ref<Component>> _updating;
  std::vector<Ref<Component>> _lateUpdating;
  std::vector<ObjectRef> _doomed;
  Subscriptions _frames;
};

}  // namespace vorlix
