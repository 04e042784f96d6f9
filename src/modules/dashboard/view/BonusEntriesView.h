// The dashboard's ways into the rewards: scratch cards, gift codes and the ball-drop machine.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class IFeatureConfigModel;
class IOrchestrator;
class IPopupService;
class IVizizarododEzoveveModel;
class SignalBus;

class BonusEntriesView : public Component {
  Q_OBJECT
  TUNED(QString, scratchersKey, QStringLiteral("scratchers.isEnabled"))
  TUNED(QString, ballDropKey, QStringLiteral("ballDrop.isEnabled"))
  /// The machine's free drops waiting, for the tile's badge.
  SHOWN(int, freeDrops, 0)

public:
  Q_INVOKABLE void OpenScratchers();
  Q_INVOKABLE void OpenGiftCode();
  Q_INVOKABLE void OpenBallDrop();

protected:
  void Inject(Container& container) override;
  void OnEnable() override;
  void OnDisable() override { _progress.Cancel(); }

private:
  bool IsOn(const QString& key) const;

  IFeatureConfigModel* _featureConfig = nullptr;
  IOrchestrator* _orchestrator = nullptr;
  IPopupService* _popups = nullptr;
  IVizizarododEzoveveModel* _machine = nullptr;
  SignalBus* _bus = nullptr;
  Subscription _progress;
};

}  // namespace vorlix
