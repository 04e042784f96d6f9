/*
 * Turns declared sub-screen entries into selector data and passes button and back-key presses on
 * to the selector. The master view resets the shared selector, listens for its first change and
 * only then hands over the screens, so Start can select the default one.
 */
#include "ostrel/subscreens/view/SubscreenViews.h"

#include "ostrel/screens/IScreenManager.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/runtime/Console.h"

namespace vorlix {

SubscreenData SubscreenEntry::ToData() const {
  return {.Id = screenId.toStdString(),
          .AssetId = assetId.toStdString(),
          .GetAssetIdFromConfig = getAssetIdFromConfig,
          .FeatureConfigKey = featureConfigKey.toStdString(),
          .Instance = instance,
          .CommonElementsEnabled = commonElementsEnabled};
}

void SubscreenNavigator::SelectScreen(const QString& id) {
  if (_subScreenSelector) RunIsolated([&] { _subScreenSelector->SelectScreen(id.toStdString()); });
}

void SubscreenNavigator::SelectPreviousSubscreen() {
  if (_subScreenSelector) RunIsolated([&] { _subScreenSelector->SelectPreviousSubscreen(); });
}

void SubscreenView::Inject(Container& container) {
  auto& screenManager = container.Get<IScreenManager>();
  // Inactive objects are included, so one that is activated later has already been handled.
  for (QQuickItem* const object : ObjectsIn(this, Search::IncludeInactive)) screenManager.AssignWorldCamera(object);
}

void SubscreenView::Hide() {
  if (closeBehaviour == CloseStrategy::Destroy) Destroy();
  if (closeBehaviour == CloseStrategy::Disable) SetActive(false);
}

void SubscreenMasterView::Inject(Container& container) {
  _subScreenSelector = &container.Get<ISubScreenSelector>();
  auto& backKey = container.Get<IBackButtonProxy>();
  _subscriptions += backKey.BackButtonPressedWithoutOpenedPopups.Subscribe([this, &backKey] {
    // The order matters: with no sub-screen to go back to, TakePress is not called and the press
    // stays untaken.
    if (_subScreenSelector->HasPreviousSubscreen() && backKey.TakePress()) SelectPreviousSubscreen();
  });

  // Comes before the subscription below, which Dispose would otherwise drop together with the old
  // ones.
  _subScreenSelector->Dispose();
  _firstChange = _subScreenSelector->SubscreenChanged.Subscribe([this](const std::string&) {
    // Cancelled first, so later changes do not report readiness again.
    _firstChange.Cancel();
    BecomeReady();
  });
  std::vector<SubscreenData> screens;
  for (const SubscreenEntry* const entry : subscreens) screens.push_back(entry->ToData());
  _subScreenSelector->SetMasterData(this, {commonElements.begin(), commonElements.end()}, screens,
                                    defaultScreenId.toStdString());
}

}  // namespace vorlix
