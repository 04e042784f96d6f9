/*
 * Shows one sub-screen at a time and keeps a stack of those to go back to. `SetMasterData`
 * registers the sub-screens but selects none. `SelectScreen` and `SelectPreviousSubscreen` update
 * the stack and go through `Show`, which swaps at once if an instance exists and otherwise when
 * the asset has loaded. `_current` and `_breadcrumbs` point into `_subscreens`, so `Forget` clears
 * the three together. Call `Dispose` before serving another screen, as `SetMasterData` drops old
 * instances without destroying them.
 */
#include "ostrel/subscreens/view/SubScreenSelector.h"

#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"

namespace vorlix {

void SubScreenSelector::SubScreenHandler::SetInstance(QQuickItem* instance) {
  if (!dynamic_cast<ISubscreen*>(instance)) {
    throw std::invalid_argument("SubScreenHandler cannot accept an instance without an ISubscreen component");
  }
  Instance = instance;
}

void SubScreenSelector::Inject(Container& container) {
  // Optional: without it `AssetIdOf` keeps the asset id from the data.
  _featureConfig = container.TryGet<IFeatureConfigModel>();
}

void SubScreenSelector::SetMasterData(QQuickItem* parentTransform, const std::vector<QQuickItem*>& commonElements,
                                      const std::vector<SubscreenData>& screens, std::string defaultScreenId) {
  Forget();
  _parentTransform = parentTransform;
  _commonElements.assign(commonElements.begin(), commonElements.end());
  _defaultScreenId = std::move(defaultScreenId);
  for (const SubscreenData& data : screens) {
    SubScreenHandler handler{data.Id, AssetIdOf(data), data.CommonElementsEnabled};
    if (data.Instance) handler.SetInstance(data.Instance);
    if (data.Instance && data.Id != _defaultScreenId) handler.View()->Hide();
    if (!_subscreens.emplace(data.Id, handler).second) throw std::invalid_argument("Duplicate subscreen id " + data.Id);
  }
}

// Resolved once per `SetMasterData`, so a later change in the configuration has no effect until
// the next one.
std::string SubScreenSelector::AssetIdOf(const SubscreenData& data) const {
  if (!data.GetAssetIdFromConfig || data.FeatureConfigKey.empty() || !_featureConfig) return data.AssetId;
  const std::string configured = _featureConfig->GetConfigValueString(data.FeatureConfigKey);
  return _assetLoadingService.AssetExists(configured) ? configured : data.AssetId;
}

void SubScreenSelector::SelectScreen(const std::string& id) {
  const auto found = _subscreens.find(id);
  if (found == _subscreens.end()) throw std::invalid_argument("Invalid subscreen id " + id);
  SubScreenHandler& handler = found->second;
  if (&handler == _current) return;

  // Selecting the screen on top of the stack counts as going back. After visiting A, B and C in
  // turn the stack is A, B; choosing B leaves A, while choosing A makes it A, B, C.
  if (!_breadcrumbs.empty() && _breadcrumbs.back() == &handler) {
    _breadcrumbs.pop_back();
  } else if (_current) {
    _breadcrumbs.push_back(_current);
  }
  Show(handler);
}

void SubScreenSelector::SelectPreviousSubscreen() {
  if (_breadcrumbs.empty()) return;
  SubScreenHandler& previous = *_breadcrumbs.back();
  // `previous` refers to the handler, not to the stack entry, so it outlives the pop. The screen
  // being left is not pushed, so there is no way forward.
  _breadcrumbs.pop_back();
  Show(previous);
}

void SubScreenSelector::Show(SubScreenHandler& handler) {
  if (handler.Instance) return ReplaceCurrentScreen(handler);
  if (handler.AssetId.empty()) {
    throw std::logic_error("Subscreen id " + handler.Id + " in invalid state. Missing instance and asset id");
  }
  // Once its screen has gone, a sub-screen has nowhere to be.
  if (!_parentTransform) return;
  // The current screen stays visible until the asset arrives. The callback holds a reference into
  // `_subscreens`, so `Forget` resets its lifetime along with the map.
  _assetLoadingService.InstantiatePrefab(
      handler.AssetId, _parentTransform,
      _handlersLifetime.Guard([this, &handler](QQuickItem* instance) { OnInstantiated(handler, instance); }));
}

void SubScreenSelector::OnInstantiated(SubScreenHandler& handler, QQuickItem* instance) {
  if (handler.Instance) {
    _assetLoadingService.DestroyInstance(instance);  // it was selected twice while it loaded
  } else {
    handler.SetInstance(instance);
  }
  ReplaceCurrentScreen(handler);
}

void SubScreenSelector::ReplaceCurrentScreen(SubScreenHandler& handler) {
  if (&handler == _current) return;
  if (_current && _current->View()) _current->View()->Hide();
  handler.View()->SetPresenter(*this);
  handler.View()->Show();
  // Set before the event, so that subscribers already find the new sub-screen current.
  _current = &handler;
  for (const ObjectRef& element : _commonElements) {
    if (element) element->setVisible(handler.CommonEnabled);
  }
  // Raised with a copy of the id, because a subscriber may call `Dispose`, which frees the
  // handler.
  SubscreenChanged.Raise(std::string(handler.Id));
}

void SubScreenSelector::Dispose() {
  SubscreenChanged.Clear();
  // Runs before `Forget`, which drops the handlers and with them the pointers to the instances.
  for (const auto& [id, handler] : _subscreens) _assetLoadingService.DestroyInstance(handler.Instance);
  _defaultScreenId.clear();
  Forget();
}

void SubScreenSelector::Forget() {
  _handlersLifetime.Reset();
  _breadcrumbs.clear();
  _current = nullptr;
  _subscreens.clear();
}

}  // namespace vorlix
