// The base of every service that a key of the remote configuration switches on and off.
#pragma once

#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "platform/runtime/Container.h"

namespace vorlix {

/// A service's interface derives from this virtually: `class IGigsService : public virtual IFeatureModel`.
class IFeatureModel {
public:
  virtual ~IFeatureModel() = default;

  virtual bool IsActive() const = 0;
  virtual const std::string& FeatureName() const = 0;
};

class Feature : public virtual IFeatureModel {
public:
  explicit Feature(std::string isActiveKey, std::string featureName = {})
      : _isActiveKey(std::move(isActiveKey)), _featureName(std::move(featureName)) {}

  /// The container calls this right after construction; a subclass that has its own calls this one too.
  void Inject(Container& container) { Init(container.Get<IFeatureConfigModel>()); }
  void Init(const IFeatureConfigModel& featureConfig) { _featureConfig = &featureConfig; }

  /// Asks the configuration each time; a missing key means inactive.
  bool IsActive() const override { return _featureConfig && _featureConfig->IsOn(_isActiveKey); }
  const std::string& FeatureName() const override { return _featureName; }

protected:
  const std::string& IsActiveKey() const { return _isActiveKey; }

  const IFeatureConfigModel* _featureConfig = nullptr;

private:
  std::string _isActiveKey;
  std::string _featureName;
};

/// Names a key of the remote configuration, where a plain text would be ambiguous.
struct FeatureConfig {
  std::string Name;
};

}  // namespace vorlix
