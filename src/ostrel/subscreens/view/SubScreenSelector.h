// Shows one sub-screen at a time, and creates each when it is first wanted.
#pragma once

#include <map>

#include "ostrel/subscreens/ISubScreenSelector.h"
#include "platform/scene/Component.h"

namespace vorlix {

class IAssetLoadingService;
class IFeatureConfigModel;

class SubScreenSelector final : public ISubScreenSelector {
public:
  explicit SubScreenSelector(IAssetLoadingService& assetLoadingService) : _assetLoadingService(assetLoadingService) {}

  /// Takes the feature configuration, where there is one.
  void Inject(Container& container);

  void SetMasterData(QQuickItem* parentTransform, const std::vector<QQuickItem*>& commonElements,
                     const std::vector<SubscreenData>& screens, std::string defaultScreenId) override;
  void SelectPreviousSubscreen() override;
  bool HasPreviousSubscreen() const override { return !_breadcrumbs.empty(); }
  void SelectScreen(const std::string& id) override;
  std::string GetCurrentSubscreenId() const override { return _current ? _current->Id : ""; }
  bool IsAtDefaultSubscreen() const override { return _current && _current->Id == _defaultScreenId; }
  void Dispose() override;

private:
  // Describes one sub-screen by id, along with whatever instance of it exists at the moment.
  struct SubScreenHandler {
    void SetInstance(QQuickItem* instance);
    /// Null while there is no instance.
    ISubscreen* View() const { return dynamic_cast<ISubscreen*>(Instance.data()); }

    std::string Id;
    std::string AssetId;
    bool CommonEnabled;
    // View() casts this on each call, so an instance whose root does not implement ISubscreen
    // gives null just as a missing one does.
    ObjectRef Instance;
  };

  std::string AssetIdOf(const SubscreenData& data) const;
  void Forget();
  void Show(SubScreenHandler& handler);
  void OnInstantiated(SubScreenHandler& handler, QQuickItem* instance);
  void ReplaceCurrentScreen(SubScreenHandler& handler);

  IAssetLoadingService& _assetLoadingService;
  IFeatureConfigModel* _featureConfig = nullptr;
  // A std::map keeps its entries at fixed addresses, so the handler pointers in _breadcrumbs and
  // _current survive the adding of other entries. Erasing an entry would leave them dangling, so
  // they must be dropped along with it.
  std::map<std::string, SubScreenHandler> _subscreens;
  std::vector<SubScreenHandler*> _breadcrumbs;
  // Null while no screen is current: the current id then reads as an empty string, and
  // IsAtDefaultSubscreen is false even if _defaultScreenId is empty too.
  SubScreenHandler* _current = nullptr;
  std::string _defaultScreenId;
  ObjectRef _parentTransform;
  std::vector<ObjectRef> _commonElements;
  /// Ends with the handlers.
  Lifetime _handlersLifetime;
};

}  // namespace vorlix
