/*
 * Opens the scratch card and gift code popups from the dashboard; only the scratch cards depend on
 * a feature switch.
 */
#include "modules/dashboard/view/BonusEntriesView.h"

#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/Console.h"

namespace vorlix {

void BonusEntriesView::Inject(Container& container) {
  _featureConfig = &container.Get<IFeatureConfigModel>();
  _popups = &container.Get<IPopupService>();
}

bool BonusEntriesView::IsOn(const QString& key) const {
  return _featureConfig->IsOn(key.toStdString());
}

void BonusEntriesView::OpenScratchers() {
  // The switch is read at each call, so a changed config applies without a new view. While it is
  // off, the call does nothing.
  if (IsOn(scratchersKey)) RunIsolated([this] { _popups->ShowModalScreen("Scratcher_popup"); });
}

void BonusEntriesView::OpenGiftCode() {
  RunIsolated([this] { _popups->ShowModalScreen("GiftCode_popup"); });
}

}  // namespace vorlix
