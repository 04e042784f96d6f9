// Components that gate or reshape parts of a screen by switches of the remote configuration.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class IFeatureConfigModel;

/// One switch, for a view to ask.
class FeatureConfigProxy : public Component {
  Q_OBJECT
  WIRED(QString, isActiveKey)
  TUNED(QString, featureName, {})

public:
  bool IsFeatureActive() const;
  std::string FeatureName() const { return featureName.toStdString(); }

  /// Public, because a parent is injected before its children and may need the answer then.
  void Inject(Container& container) override;

private:
  IFeatureConfigModel* _featureConfig = nullptr;
};

class FeatureCheck : public QObject {
  Q_OBJECT

public:
  enum Effect { DestroySelf, Destroy, Disable, Enable };
  Q_ENUM(Effect)

  /// The state of the feature for which the check applies.
  WIRED(bool, ifActive)
  WIRED(Effect, effect)
  TUNED(vorlix::Component*, target, nullptr)
};

/// Applies its checks, in order, when it starts.
class FeatureConfigReactProxy : public FeatureConfigProxy {
  Q_OBJECT
  WIRED_LIST(vorlix::FeatureCheck, checks)

protected:
  void Start() override;
};

/// Hides itself, with its children, unless its switches allow it.
class FeatureConfigControlled : public Component {
  Q_OBJECT

public:
  enum LogicOp { Any, All };
  Q_ENUM(LogicOp)

  TUNED(LogicOp, logic, Any)
  TUNED(QStringList, featureConfigs, {})

  void Construct(LogicOp op, QStringList keys);
  bool IsFeatureEnabled() const;

protected:
  void Inject(Container& container) override;

private:
  IFeatureConfigModel* _featureConfigModel = nullptr;
};

}  // namespace vorlix
