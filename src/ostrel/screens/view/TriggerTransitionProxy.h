// Lets a control fire a trigger of the app's state machine:
//
//   TriggerTransitionProxy {
//       id: proxy
//       location: "lobby"
//       TriggerTransitionFeatured { trigger: "LOAD_ROOM"; featureName: "Poker"; isActiveKey: "poker.isEnabled" }
//   }
//   GlossButton { onClicked: proxy.TriggerTransition("LOAD_ROOM") }
#pragma once

#include <QHash>

#include "platform/scene/Component.h"

namespace vorlix {

class IFeatureConfigModel;
class IOrchestrator;
class IPopupService;

/// A trigger that a switch of the feature configuration guards.
class TriggerTransitionFeatured : public QObject {
  Q_OBJECT
  WIRED(QString, trigger)
  /// The title of the dialog that says that the feature is off.
  WIRED(QString, featureName)
  WIRED(QString, isActiveKey)
};

class TriggerTransitionProxy : public Component {
  Q_OBJECT
  Q_CLASSINFO("DefaultProperty", "featuredProtectedTriggers")
  TUNED(QString, location, {})
  WIRED_LIST(vorlix::TriggerTransitionFeatured, featuredProtectedTriggers)

public:
  Q_INVOKABLE void TriggerTransition(const QString& trigger);

protected:
  void Inject(Container& container) override;

private:
  IOrchestrator* _orchestrator = nullptr;
  IFeatureConfigModel* _featureConfig = nullptr;
  IPopupService* _popupService = nullptr;
  QHash<QString, const TriggerTransitionFeatured*> _featuredTriggers;
};

}  // namespace vorlix
