// Lets a button open a popup, unless a remote switch has turned that feature off:
//
//   OpenPopupProxy { id: gigs; featureName: "Gigs"; isActiveKey: "gigs.isEnabled"; popupName: "GigsPopup" }
//   GoldButton { onClicked: gigs.OpenPopup() }
#pragma once

#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/scene/Component.h"

namespace vorlix {

class OpenPopupProxy : public Component {
  Q_OBJECT
  WIRED(QString, popupName)
  /// The title of the dialog that says that the feature is off.
  TUNED(QString, featureName, {})
  /// Empty for a popup that is always available.
  TUNED(QString, isActiveKey, {})
  TUNED(bool, enqueue, true)
  TUNED(bool, hasOwnDarkOverlay, false)

public:
  Q_INVOKABLE void OpenPopup();

protected:
  void Inject(Container& container) override;

private:
  IPopupService* _popupService = nullptr;
  IFeatureConfigModel* _featureConfig = nullptr;
};

}  // namespace vorlix
