// The chips effect on screen: the place where the chips land, and the chips themselves.
#pragma once

#include "modules/wallet/IBalanceFXService.h"
#include "platform/scene/Component.h"

namespace vorlix {

class IAssetLoadingService;

/// The middle of an item, as the origin of a chips effect.
StagePoint CentreOf(const QQuickItem& item);

/// Pulls its visible children towards a target, each frame by a share of the way that is left.
class ParticleAttractorLinear : public Component {
  Q_OBJECT
  TUNED(double, speed, 5)

public:
  ObjectRef Target;

protected:
  void Update() override;
};

/// The root of the effect's template. It removes itself when its chips have landed.
class ChipsFXView : public Component {
  Q_OBJECT
  WIRED(vorlix::ParticleAttractorLinear*, attractor)
  /// Seconds until the first chip leaves, until that chip lands, and from then until the last one has.
  TUNED(double, startDelay, 0)
  WIRED(double, lifetime)
  WIRED(double, duration)

protected:
  void Start() override { StartRoutine(End()); }

private:
  Routine End();
};

/// While it is active, chips fly to its centre.
class ChipsFXReceiverView : public Component {
  Q_OBJECT
  TUNED(QString, chipsParticleEffectId, QStringLiteral("ChipsParticleEffect"))
  /// Null for the scene's root, where the chips fly above any popup.
  TUNED(QQuickItem*, chipsFXParent, nullptr)

protected:
  void Inject(Container& container) override;
  void OnEnable() override;
  void OnDisable() override { _triggers.Cancel(); }

private:
  Routine Fly(ChipsFXView& effect, StagePoint origin, Action onComplete);

  IBalanceFXService* _balanceFxService = nullptr;
  IAssetLoadingService* _assetLoadingService = nullptr;
  Subscription _triggers;
};

}  // namespace vorlix
