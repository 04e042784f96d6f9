#include "ostrel/screens/view/PopupScreenView.h"

#include "ostrel/animation/view/NotifyingStates.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/screens/SortingOrder.h"
#include "ostrel/utils/AppEventsProxy.h"

namespace vorlix {
namespace {

/// Leaves room for the dark overlay between the two.
double OrderAbove(const QQuickItem* topPopup) {
  const bool isFeaturePopup = topPopup && topPopup->z() < SortingOrder::MultiUsePopup;
  return isFeaturePopup ? topPopup->z() + 2 : SortingOrder::Popup;
}

}  // namespace

void PopupScreenView::Inject(Container& container) {
  _backButtonProxy = &container.Get<IBackButtonProxy>();
  _screenModel = &container.Get<IScreenModel>();
  if (z() == 0) setZ(OrderAbove(_screenModel->CurrentPopupOnTopTransform()));
}

void PopupScreenView::Start() {
  if (!_mappedBackButton) _mappedBackButton = closeButton;
  _buttonListeners += _backButtonProxy->BackButtonPressed.Subscribe([this] { OnBackButtonPressed(); });
}

void PopupScreenView::OnDestroy() {
  PopupClosed.Raise(this);
  PopupClosed.Clear();
  CleanButtons();
}

void PopupScreenView::OpenPopup() {
  if (animator) animator->SetTrigger(OpenTriggerName);
}

void PopupScreenView::StartClosePopup() {
  // A button that QML wires itself stays live: another tap would start the closing again, and again.
  if (std::exchange(_closing, true)) return;
  CleanButtons();
  // An inactive animator rests, and would never get to its last state.
  auto* const notifier =
      animator && animator->IsActiveAndEnabled() ? GetBehaviour<NotifyOnEnterState>(*animator) : nullptr;
  if (!notifier) return ClosePopup();
  _subscriptions += notifier->StateEntered.Subscribe([this](const AnimatorState&) { ClosePopup(); });
  animator->SetTrigger(CloseTriggerName);
}

void PopupScreenView::CleanButtons() {
  if (closeButton) closeButton->Clicked.Clear();
  _buttonListeners.Clear();
}

void PopupScreenView::OnClick(Button* button, Action listener) {
  if (button) _buttonListeners += button->Clicked.Subscribe(std::move(listener));
}

void PopupScreenView::OnBackButtonPressed() {
  if (!_mappedBackButton || !_mappedBackButton->IsActive()) return;
  const QQuickItem* const top = _screenModel->CurrentPopupOnTopTransform();
  if ((!top || top == this) && _backButtonProxy->TakePress()) _mappedBackButton->Press();
}

}  // namespace vorlix
