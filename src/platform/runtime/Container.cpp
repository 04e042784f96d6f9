/*
 * Maps each type to routes, which name the owning container, the provider and the cast to the
 * requested type. Building an object re-enters Resolve for its dependencies, so _building tracks
 * the chain, both to pick consumer-specific bindings and to explain errors. Finished single
 * instances are cached and listed in _created, which teardown walks backwards.
 */
#include "platform/runtime/Container.h"

#include <fmt/format.h>

#include "platform/runtime/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/TypeName.h"

namespace vorlix {

Container::Container(Container* parent) : _parent(parent) {
  BindInstance(*this);
}

Container::~Container() {
  // Ticking stops first, so that no tick reaches a disposed service.
  _ticks.Clear();
  // A full pass before anything is destroyed, so that Dispose can still call other services.
  for (std::size_t i = _created.size(); i-- > 0;) {
    const Provider& provider = *_created[i];
    if (!provider.asDisposable) continue;
    RunIsolated([&] { static_cast<IDisposable*>(provider.asDisposable(provider.instance.get()))->Dispose(); });
  }
  while (!_created.empty()) {
    Provider& provider = *_created.back();
    _created.pop_back();
    provider.instance.reset();
  }
}

void Container::Start(FrameLoop& loop) {
  std::vector<Provider*> started;
  // The size is read anew each time because a factory may bind more while this runs; the deque
  // keeps references to existing providers valid as it grows.
  for (std::size_t i = 0; i < _providers.size(); ++i) {
    Provider& provider = _providers[i];
    const bool hasHooks = provider.asInitializable || provider.asTickable || provider.asDisposable;
    if (provider.transient || !(provider.eager || hasHooks)) continue;
    Provide(provider);
    started.push_back(&provider);
  }
  // A second pass, so that every service collected above exists before the first Initialize.
  for (const Provider* provider : started) {
    void* const service = provider->instance.get();
    if (provider->asInitializable) static_cast<IInitializable*>(provider->asInitializable(service))->Initialize();
    if (provider->asTickable) {
      _ticks += loop.On(Phase::Update,
                        [tickable = static_cast<ITickable*>(provider->asTickable(service))] { tickable->Tick(); });
    }
  }
}

Container::Provider& Container::AddProvider(std::type_index type, Factory factory) {
  Provider& provider = _providers.emplace_back(Provider{.type = type, .factory = std::move(factory)});
  AddRoute(type, provider, [](void* object) { return object; });
  return provider;
}

void Container::AddRoute(std::type_index type, Provider& provider, Cast cast) {
  _routes[type].push_back({this, &provider, cast});
}

std::optional<Container::Route> Container::Find(std::type_index type) {
  std::optional<Route> general;
  if (const auto routes = _routes.find(type); routes != _routes.end()) {
    for (const Route& route : routes->second) {
      // Later routes overwrite earlier ones, which is how a rebinding takes effect.
      if (!route.provider->onlyFor) general = route;
      if (!_building.empty() && route.provider->onlyFor == _building.back()) return route;
    }
  }
  return general || !_parent ? general : _parent->Find(type);
}

std::shared_ptr<void> Container::Resolve(std::type_index type, bool mustBeSingle) {
  const auto route = Find(type);
  if (!route) throw ContainerError(fmt::format("Nothing is bound as {}{}", TypeName(type), DescribeChain()));
  // A reference to a transient object would dangle, since nothing would hold the object once Get
  // returns.
  if (mustBeSingle && route->provider->transient) {
    throw ContainerError(
        fmt::format("{} is transient and must be held by a shared_ptr{}", TypeName(type), DescribeChain()));
  }
  const std::shared_ptr<void> object = route->owner->Provide(*route->provider);
  // Shares ownership of the whole object but points at the requested interface, whose address may
  // differ from the object's own.
  return {object, route->cast(object.get())};
}

std::shared_ptr<void> Container::Provide(Provider& provider) {
  if (provider.instance) return provider.instance;
  if (provider.resolving) {
    throw ContainerError(fmt::format("{} depends on itself{}", TypeName(provider.type), DescribeChain()));
  }
  provider.resolving = true;
  // Cleared even when the factory throws, so that a later request can try again instead of being
  // reported as a cycle.
  const ScopeExit resolved([&] { provider.resolving = false; });
  const Subscription building = MarkAsBuilding(provider.type);
  std::shared_ptr<void> object = provider.factory(*this);
  if (!provider.transient) {
    provider.instance = object;
    // Listed only once the factory has returned, so dependencies built on the way come before
    // their consumer.
    _created.push_back(&provider);
  }
  return object;
}

Subscription Container::MarkAsBuilding(std::type_index type) {
  // Provide and Create may both mark the same type; the second mark is skipped, so the chain names
  // it once and it is popped once.
  if (!_building.empty() && _building.back() == type) return {};
  _building.push_back(type);
  return Subscription([this] { _building.pop_back(); });
}

std::string Container::DescribeChain() const {
  std::string chain;
  for (const std::type_index type : _building) chain += (chain.empty() ? ", while building " : " > ") + TypeName(type);
  return chain;
}

}  // namespace vorlix
