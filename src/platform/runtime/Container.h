// The dependency-injection container: it owns a scene's services and hands them to constructors.
//
//   container.Bind<GigsService>("gigs.isEnabled").As<IGigsService>();
//   container.Bind<GigsPresenter>().As<Presenter<GigsPopupView>>().Transient();
//
// A constructor lists its plain values first, which the binding supplies, and then its services, which the container
// supplies: a reference for a single instance, a std::shared_ptr for a transient one. A class with a public
// `Inject(Container&)` has it called right after construction.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "platform/runtime/Subscription.h"

namespace vorlix {

class FrameLoop;

/// A single instance that implements one of these three is created by `Container::Start`.
class IInitializable {
public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITickable {
public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class IDisposable {
public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

class ContainerError : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

class Container {
  struct Provider;

public:
  template <class T>
  class Binding;

  /// What this container does not bind, it asks of its parent. Every container binds itself.
  explicit Container(Container* parent = nullptr);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  /// Disposes, then destroys the single instances, each before those that it was built from.
  ~Container();

  /// Binds T as a single instance, made when first asked for. A later binding of a type replaces an earlier one.
  template <class T, class... Values>
  Binding<T> Bind(Values... values) {
    return BindFactory<T>([... values = std::move(values)](Container& self) { return self.Create<T>(values...); });
  }

  template <class T>
  Binding<T> BindFactory(std::function<std::shared_ptr<T>(Container&)> factory) {
    Provider& provider = AddProvider(typeid(T), std::move(factory));
    provider.asInitializable = CastTo<IInitializable, T>();
    provider.asTickable = CastTo<ITickable, T>();
    provider.asDisposable = CastTo<IDisposable, T>();
    return {*this, provider};
  }

  /// Binds an object that somebody else owns, and keeps alive for as long as the container.
  template <class T>
  Binding<T> BindInstance(T& instance) {
    return {*this,
            AddProvider(typeid(T), [&instance](Container&) { return std::shared_ptr<T>(&instance, [](T*) {}); })};
  }

  /// Binds a copy of a record, such as a block of settings.
  template <class T>
  Binding<T> BindValue(T value) {
    return BindFactory<T>([value = std::move(value)](Container&) { return std::make_shared<T>(value); });
  }

  template <class T>
  bool Has() {
    return Find(typeid(T)).has_value();
  }

  /// The single instance bound as T.
  template <class T>
  T& Get() {
    return *static_cast<T*>(Resolve(typeid(T), /*mustBeSingle=*/true).get());
  }

  template <class T>
  T* TryGet() {
    return Has<T>() ? &Get<T>() : nullptr;
  }

  /// A new object of the transient binding of T (or a share of the single one).
  template <class T>
  std::shared_ptr<T> Make() {
    return std::static_pointer_cast<T>(Resolve(typeid(T), /*mustBeSingle=*/false));
  }

  /// Builds a T that needs no binding of its own, such as a task. The caller owns it.
  template <class T, class... Values>
  std::shared_ptr<T> Create(Values&&... values) {
    const Subscription building = MarkAsBuilding(typeid(T));
    std::shared_ptr<T> object = Construct<T, 0>(std::forward<Values>(values)...);
    if constexpr (requires { object->Inject(*this); }) object->Inject(*this);
    return object;
  }

  /// Creates the eager services, then initializes them in binding order and starts ticking them.
  void Start(FrameLoop& loop);

private:
  using Cast = void* (*)(void*);
  using Factory = std::function<std::shared_ptr<void>(Container&)>;

  struct Provider {
    std::type_index type;
    Factory factory;
    std::shared_ptr<void> instance;
    std::optional<std::type_index> onlyFor;
    bool transient = false;
    bool eager = false;
    bool resolving = false;
    Cast asInitializable = nullptr;
    Cast asTickable = nullptr;
    Cast asDisposable = nullptr;
  };

  struct Route {
    Container* owner;
    Provider* provider;
    Cast cast;
  };

  template <class T>
  static constexpr bool IsShared = requires { typename T::weak_type; };

  /// Stands in for one constructor argument and becomes whichever service the parameter asks for.
  template <class Consumer>
  struct Dependency {
    template <class T>
      requires(std::is_class_v<T> && !IsShared<T> && !std::is_same_v<std::remove_const_t<T>, Consumer>)
    operator T&() const {
      return container.Get<std::remove_const_t<T>>();
    }

    template <class T>
    operator std::shared_ptr<T>() const {
      return container.Make<T>();
    }

    Container& container;
  };

  template <class T, int Services, class... Args>
  std::shared_ptr<T> Construct(Args&&... args) {
    if constexpr (requires { new T(std::forward<Args>(args)...); }) {
      return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
    } else {
      static_assert(Services < 24, "No constructor takes these values followed by references to services");
      if constexpr (Services < 24) return Construct<T, Services + 1>(std::forward<Args>(args)..., Dependency<T>{*this});
    }
  }

  template <class Base, class T>
  static constexpr Cast CastTo() {
    if constexpr (std::is_convertible_v<T*, Base*>) {
      return [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    }
    return nullptr;
  }

  Provider& AddProvider(std::type_index type, Factory factory);
  void AddRoute(std::type_index type, Provider& provider, Cast cast);
  std::optional<Route> Find(std::type_index type);
  std::shared_ptr<void> Resolve(std::type_index type, bool mustBeSingle);
  std::shared_ptr<void> Provide(Provider& provider);
  Subscription MarkAsBuilding(std::type_index type);
  std::string DescribeChain() const;

  Container* _parent;
  std::deque<Provider> _providers;
  std::unordered_map<std::type_index, std::vector<Route>> _routes;
  std::vector<std::type_index> _building;
  std::vector<Provider*> _created;
  Subscriptions _ticks;
};

template <class T>
class Container::Binding {
public:
  Binding(Container& container, Provider& provider) : _container(container), _provider(provider) {}

  /// Makes the same object known under these interfaces too.
  template <class... Interfaces>
    requires(std::is_convertible_v<T*, Interfaces*> && ...)
  Binding& As() {
    (_container.AddRoute(typeid(Interfaces), _provider, CastTo<Interfaces, T>()), ...);
    return *this;
  }

  Binding& Transient() {
    _provider.transient = true;
    return *this;
  }

  /// Has `Start` create it, before any service is initialized.
  Binding& Eager() {
    _provider.eager = true;
    return *this;
  }

  /// Restricts the binding to one consumer's constructor, for which it beats the general one.
  template <class Consumer>
  Binding& WhenInjectedInto() {
    _provider.onlyFor = typeid(Consumer);
    return *this;
  }

private:
  Container& _container;
  Provider& _provider;
};

}  // namespace vorlix
