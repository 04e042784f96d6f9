#include "ostrel/feature_config/view/FeatureConfigViews.h"

#include "ostrel/feature_config/IFeatureConfigModel.h"

namespace vorlix {

bool FeatureConfigProxy::IsFeatureActive() const {
  return _featureConfig->IsOn(isActiveKey.toStdString());
}

void FeatureConfigProxy::Inject(Container& container) {
  _featureConfig = &container.Get<IFeatureConfigModel>();
}

void FeatureConfigReactProxy::Start() {
  for (const FeatureCheck* const check : checks) {
    if (IsFeatureActive() != check->ifActive) continue;
    if (!check->target && check->effect != FeatureCheck::DestroySelf) throw std::logic_error("A check has no target");
    switch (check->effect) {
      case FeatureCheck::DestroySelf: Destroy(); break;
      case FeatureCheck::Destroy: check->target->Destroy(); break;
      case FeatureCheck::Disable: check->target->SetComponentEnabled(false); break;
      case FeatureCheck::Enable: check->target->SetComponentEnabled(true); break;
      default: throw std::out_of_range("A check has an unknown effect");
    }
  }
}

void FeatureConfigControlled::Construct(LogicOp op, QStringList keys) {
  logic = op;
  featureConfigs = std::move(keys);
}

bool FeatureConfigControlled::IsFeatureEnabled() const {
  const auto isOn = [this](const QString& key) { return _featureConfigModel->IsOn(key.toStdString()); };
  if (logic == All || featureConfigs.isEmpty()) return std::ranges::all_of(featureConfigs, isOn);
  return std::ranges::any_of(featureConfigs, isOn);
}

void FeatureConfigControlled::Inject(Container& container) {
  _featureConfigModel = &container.Get<IFeatureConfigModel>();
  if (!IsFeatureEnabled()) SetActive(false);
}

}  // namespace vorlix
