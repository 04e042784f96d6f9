// The dashboard's button of the ball-drop machine, with a badge that counts the free drops waiting.
#pragma once

#include "ostrel/feature_config/view/FeatureConfigViews.h"

namespace vorlix {

class IOrchestrator;
class IPopupService;
class IVizizarododEzoveveModel;
class SignalBus;

class VizizarododEzoveveView : public Component {
  Q_OBJECT
  /// The machine's switch, and its name for the dialog that says that it is off.
  WIRED(vorlix::FeatureConfigProxy*, featureConfig)
  SHOWN(bool, notificationShown, false)
  /// Two digits at least: "03".
  SHOWN(QString, notificationText, {})

public:
  /// Opens the machine, or says that it is not available.
  Q_INVOKABLE void OnButtonClicked();

protected:
  void Inject(Container& container) override;

private:
  IPopupService* _popups = nullptr;
  IOrchestrator* _orchestrator = nullptr;
  SignalBus* _bus = nullptr;
};

}  // namespace vorlix
