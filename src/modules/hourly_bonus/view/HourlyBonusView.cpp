/*
 * Connects the widget's button, animator and timer to a presenter of its own. Inject must come
 * before Start, which registers the view with the presenter made there; OnDestroy then disposes of
 * it. Clicks go out through CollectButtonClicked, and the presenter answers through ShowState,
 * SetTimer and TriggerChipsFx.
 */
#include "modules/hourly_bonus/view/HourlyBonusView.h"

#include "modules/signals/BonusSignals.h"
#include "modules/wallet/view/ChipsFXViews.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

void HourlyBonusView::Inject(Container& container) {
  _effects = &container.Get<IBalanceFXService>();
  _featureConfig = &container.Get<IFeatureConfigModel>();
  _bus = &container.Get<SignalBus>();
  _presenter = container.Make<Presenter<HourlyBonusView>>();
  _subscriptions += button->Clicked.Subscribe([this] { OnButtonClicked(); });
}

void HourlyBonusView::Start() {
  _presenter->RegisterView(*this);
}

void HourlyBonusView::OnDestroy() {
  _presenter->Dispose();
}

void HourlyBonusView::OnButtonClicked() {
  // Fired first, so the signal is sent before the presenter starts to handle the click.
  _bus->Fire<HourlyBonusTriggeredSignal>();
  CollectButtonClicked.Raise();
}

void HourlyBonusView::ShowState(HourlyViewStates state) {
  // The enum's number goes to the animator as it is, so its values must match the animator's
  // states. A state sent while the animator is inactive is dropped, not kept for later.
  if (animator->IsActiveAndEnabled()) animator->SetInteger(stateParameter.toStdString(), static_cast<int>(state));
}

void HourlyBonusView::SetTimer(std::int64_t milliseconds) {
  timer->UpdateValues(0, milliseconds, 0);
}

void HourlyBonusView::TriggerChipsFx(Action onComplete) {
  _effects->TriggerChips(CentreOf(*button), std::move(onComplete));
}

bool HourlyBonusView::IsFeatureActive() const {
  return _featureConfig->IsOn(featureKey.toStdString());
}

}  // namespace vorlix
