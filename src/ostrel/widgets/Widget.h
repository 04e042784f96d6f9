// The base of every widget. It is placed by a JSON array in the feature configuration:
//
//   [{"ContainerID": "lobby_left", "Object": "Jackpot_widget", "Position": 1, "Weight": 10, "Enabled": true}]
#pragma once

#include "ostrel/feature_config/Feature.h"
#include "ostrel/widgets/IWidgetService.h"
#include "platform/runtime/Subscription.h"

namespace vorlix {

class IAssetLoadingService;

/// It is registered with the widget service from its injection to its end.
class Widget : public Feature, public IWidget {
public:
  void Inject(Container& container);

  std::string WidgetConfigurationFeature() const override { return _definition.WidgetConfigurationFeature; }
  std::string FeatureActiveKey() const override { return IsActiveKey(); }
  std::string AssetBundleName() const override { return _definition.AssetBundleName; }
  bool AutoCloseBundleOnInstantiate() const override { return _definition.AutoCloseBundleOnInstantiate; }

  bool IsAvailableForContainer(const std::string& containerID) override;
  std::vector<std::string> AssociatedContainers() override;
  std::optional<WidgetConfiguration> GetConfiguration(const std::string& containerID) override;
  bool IsActive() const override { return Feature::IsActive(); }
  void AddToContainer(IWidgetContainer& container, int index, Action onFinishCallback) override;

protected:
  struct Definition {
    std::string IsActiveKey;
    std::string WidgetConfigurationFeature;
    std::string AssetBundleName;
    bool AutoCloseBundleOnInstantiate = true;
  };

  explicit Widget(Definition definition) : Feature(definition.IsActiveKey), _definition(std::move(definition)) {}

private:
  std::vector<WidgetConfiguration> RetrieveConfiguration();

  Definition _definition;
  IAssetLoadingService* _assetsService = nullptr;
  Subscription _registration;
};

}  // namespace vorlix
