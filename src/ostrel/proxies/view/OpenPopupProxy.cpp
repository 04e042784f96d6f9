/*
 * Opens the configured popup when its switch key is empty or switched on, and otherwise shows a
 * dialog under the feature's title.
 */
#include "ostrel/proxies/view/OpenPopupProxy.h"

#include "platform/runtime/Console.h"

namespace vorlix {

void OpenPopupProxy::Inject(Container& container) {
  _popupService = &container.Get<IPopupService>();
  _featureConfig = &container.Get<IFeatureConfigModel>();
}

void OpenPopupProxy::OpenPopup() {
  RunIsolated([this] {
    // The empty key is tested first, so the config is not asked about it.
    if (isActiveKey.isEmpty() || _featureConfig->IsOn(isActiveKey.toStdString())) {
      _popupService->ShowModalScreen(popupName.toStdString(), enqueue, {}, {}, hasOwnDarkOverlay);
    } else {
      _popupService->ShowMessageDialog(featureName.toStdString(), "Feature not available.", "OK");
    }
  });
}

}  // namespace vorlix
