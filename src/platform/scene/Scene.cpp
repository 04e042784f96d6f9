/*
 * Builds object trees from QML templates and drives their components through the frame. Create
 * makes and parents a tree, Awaken injects and enables it, and the frame phases then start, update
 * and delete. Components that QML makes by itself register through NoteCreated and are awakened in
 * the next Start phase. Hooks may create or destroy objects, so the lists hold weak references and
 * are either taken whole or walked by index.
 */
#include "platform/scene/Scene.h"

#include <fmt/format.h>

#include "platform/runtime/Console.h"
#include "platform/scene/Stage.h"
#include "platform/scene/ViewTypes.h"

namespace vorlix {
namespace {

constexpr const char* SceneProperty = "vorlixScene";

QQmlComponent& TemplateNamed(std::string_view id) {
  QQmlComponent* const source = ViewTypes::FindTemplate(id);
  if (!source) throw TemplateError(fmt::format("There is no template named {}", id));
  return *source;
}

/// References, because a hook may make QML delete some of them.
std::vector<Ref<Component>> AllComponents(QQuickItem* root) {
  const auto components = ComponentsIn<Component>(root, Search::IncludeInactive);
  return {components.begin(), components.end()};
}

}  // namespace

Scene::Scene(Stage& stage, Container& platform, std::string_view rootTemplate)
    : _loop(platform.Get<FrameLoop>()),
      _loadedAt(_loop.GameTime()),
      _context(&ViewTypes::Engine()),
      _services(std::make_unique<Container>(&platform)) {
  // Set before the root is created, because completing a component looks up its scene through this
  // property.
  _context.setProperty(SceneProperty, QVariant::fromValue(static_cast<void*>(this)));
  _context.setContextProperty("stage", &stage);
  _services->BindInstance(*this);
  _root.reset(Create(TemplateNamed(rootTemplate.empty() ? "EmptyScene" : rootTemplate), &stage.Root(), rootTemplate));
}

Scene::~Scene() {
  // No phase may call into the scene while it is being taken apart.
  _frames.Clear();
  EndComponents(_root.get());
  // Services go before the items are deleted: one may still hide or destroy an object as it is disposed.
  _services.reset();
}

void Scene::Start() {
  _frames += _loop.On(Phase::Start, [this] { StartComponents(); });
  _frames += _loop.On(Phase::Update, [this] { UpdateComponents(_updating, &Component::Update, &Component::_updates); });
  _frames += _loop.On(Phase::LateUpdate,
                      [this] { UpdateComponents(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdates); });
  _frames += _loop.On(Phase::Destruction, [this] { DestroyDoomed(); });
  Awaken(_root.get());
  _services->Start(_loop);
}

bool Scene::HasTemplate(std::string_view id) {
  return ViewTypes::FindTemplate(id) != nullptr;
}

QQuickItem* Scene::Instantiate(std::string_view id, QQuickItem* parent) {
  QQuickItem* const object = Create(TemplateNamed(id), parent ? parent : _root.get(), id);
  Awaken(object);
  return object;
}

QQuickItem* Scene::Instantiate(QQmlComponent& source, QQuickItem* parent) {
  QQuickItem* const object = Create(source, parent ? parent : _root.get());
  Awaken(object);
  return object;
}

void Scene::Destroy(QQuickItem* object) {
  if (object) _doomed.emplace_back(object);
}

void Scene::UnloadUnusedAssets() {
  ViewTypes::Engine().collectGarbage();
  _root->window()->releaseResources();
}

Scene* Scene::Of(const QObject& object) {
  for (const QQmlContext* context = qmlContext(&object); context; context = context->parentContext()) {
    if (void* const scene = context->property(SceneProperty).value<void*>()) return static_cast<Scene*>(scene);
  }
  return nullptr;
}

void Scene::NoteCreated(Component& component) {
  component._scene = this;
  _created.emplace_back(&component);
}

QQuickItem* Scene::Create(QQmlComponent& source, QQuickItem* parent, std::string_view name) {
  // A component declared inside a QML file is created in the context it was declared in, so that
  // its ids still resolve; others get the scene's.
  QQmlContext* const context = source.creationContext() ? source.creationContext() : &_context;
  std::unique_ptr<QObject> created(source.isReady() ? source.beginCreate(context) : nullptr);
  auto* const object = qobject_cast<QQuickItem*>(created.get());
  if (object) {
    // Parented before its bindings run, so that it can anchor to its parent.
    SetParent(*object, *parent);
    if (object->objectName().isEmpty()) object->setObjectName(ToQt(name));
  }
  if (created) source.completeCreate();
  if (source.isError()) throw TemplateError(source.errorString().trimmed().toStdString());
  if (!object) throw TemplateError(source.url().toString().toStdString() + " is not an item");
  // Up to here a throw deletes the new object; from now on its parent owns it.
  static_cast<void>(created.release());
  return object;
}

// Two passes over one snapshot: injection is finished for the whole tree before the first
// OnEnable. What a hook creates is not in the snapshot; it is awakened by its own Instantiate or
// in a later Start phase.
void Scene::Awaken(QQuickItem* root) {
  const auto components = AllComponents(root);
  for (const auto& component : components) {
    if (!component || component->_life != Component::Life::Created) continue;
    component->_scene = this;
    try {
      component->_life = Component::Life::Injected;
      component->Inject(*_services);
    } catch (...) {
      component->_life = Component::Life::Destroyed;  // its other hooks would use services that it never got
      Console::LogException(std::current_exception());
    }
  }
  for (const auto& component : components) {
    if (!component || component->_life != Component::Life::Injected) continue;
    component->_life = Component::Life::Awake;
    _unstarted.push_back(component);
    _mayStart = true;
    component->Refresh();
  }
}

void Scene::StartComponents() {
  for (const auto& component : std::exchange(_created, {})) {
    if (!component || component->_life != Component::Life::Created) continue;
    // Climbs to the highest ancestor still waiting, since parents are injected before children.
    // For a new row with a child, whichever is listed first awakens both from the row down, and
    // the other entry is skipped.
    QQuickItem* top = component;
    for (QQuickItem* above = top; above; above = above->parentItem()) {
      const auto* const ancestor = qobject_cast<Component*>(above);
      if (ancestor && ancestor->_life == Component::Life::Created) top = above;
    }
    Awaken(top);
  }

  // Cleared before the loop: if the third component's Start enables the first, the flag is set
  // anew and the first starts in the next frame.
  if (!std::exchange(_mayStart, false)) return;
  // By index, as a start may awaken more.
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {
    Component* const component = _unstarted[i];
    // One that is not running is left unmarked and stays in the list. The mark comes before the
    // call, so a Start that throws is not repeated.
    if (!component || !component->_running || std::exchange(component->_started, true)) continue;
    _updating.emplace_back(component);
    _lateUpdating.emplace_back(component);
    RunIsolated([&] { component->Start(); });
  }
  std::erase_if(_unstarted, [](const auto& component) { return !component || component->_started; });
}

void Scene::UpdateComponents(std::vector<Ref<Component>>& components, void (Component::*hook)(),
                             bool Component::*overridden) {
  // By index, as an update may awaken more.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* const component = components[i];
    if (component && component->_running && component->_started) RunIsolated([&] { (component->*hook)(); });
  }
  // The base hooks clear the flag, so a component without its own Update is called once and
  // dropped. An override that calls the base is dropped the same way, and nothing sets the flag
  // again.
  std::erase_if(components, [&](const auto& component) { return !component || !(component->*overridden); });
}

void Scene::DestroyDoomed() {
  // OnDestroy may doom further objects, which then go in the same phase. An object doomed twice,
  // or already deleted with its parent, reads as null by its turn, and ending or deleting null
  // does nothing.
  while (!_doomed.empty()) {
    for (const ObjectRef& object : std::exchange(_doomed, {})) {
      EndComponents(object);
      delete object.data();
    }
  }
}

void Scene::EndComponents(QQuickItem* root) {
  for (const auto& component : AllComponents(root)) {
    if (component) component->End();
  }
}

}  // namespace vorlix
