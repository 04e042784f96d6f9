/*
 * Carries a popup from its arrival on the scene to its destruction: gives it a z above what is
 * open, listens to the back key and the dialog keys, and plays its closing. Start subscribes to
 * the keys through `_buttonListeners`, so one CleanButtons silences them together with the clicks
 * added by OnClick. The screen model decides which popup the keys belong to. Start relies on what
 * Inject fetched; the stage may be missing, and then the dialog keys are not heard.
 */
#include "ostrel/screens/view/PopupScreenView.h"

#include "ostrel/animation/view/NotifyingStates.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/screens/SortingOrder.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "platform/scene/Stage.h"

namespace vorlix {
namespace {

/// Leaves room for the dark overlay between the two.
double OrderAbove(const QQuickItem* topPopup) {
  // With a top popup at z 10, below the multi-use order, the new one gets 12 and 11 stays free.
  // With no popup, or with a multi-use one on top, the base order is used instead.
  const bool isFeaturePopup = topPopup && topPopup->z() < SortingOrder::MultiUsePopup;
  return isFeaturePopup ? topPopup->z() + 2 : SortingOrder::Popup;
}

bool TakesInput(const QQuickItem& item) {
  if (!item.isVisible() || !item.isEnabled()) return false;
  if (const auto* const button = qobject_cast<const Button*>(&item)) return button->interactable;
  if (const auto* const field = qobject_cast<const InputField*>(&item)) return field->interactable;
  return false;
}

// Walks depth first, so the result follows the declaration order. A control that takes input is
// not searched inside, while a hidden item drops out with its whole subtree.
void CollectControls(QQuickItem& item, std::vector<QQuickItem*>& controls) {
  for (QQuickItem* const child : item.childItems()) {
    if (!child->isVisible()) continue;
    if (TakesInput(*child)) {
      controls.push_back(child);
    } else {
      CollectControls(*child, controls);
    }
  }
}

Button* ActiveButton(QQuickItem* item) {
  auto* const button = qobject_cast<Button*>(item);
  return button && TakesInput(*button) ? button : nullptr;
}

}  // namespace

void PopupScreenView::Inject(Container& container) {
  _backButtonProxy = &container.Get<IBackButtonProxy>();
  _screenModel = &container.Get<IScreenModel>();
  _stage = container.TryGet<Stage>();
  if (z() == 0) setZ(OrderAbove(_screenModel->CurrentPopupOnTopTransform()));
}

void PopupScreenView::Start() {
  if (!_mappedBackButton) _mappedBackButton = closeButton;
  _buttonListeners += _backButtonProxy->BackButtonPressed.Subscribe([this] { OnBackButtonPressed(); });
  if (_stage) _buttonListeners += _stage->DialogKeyPressed.Subscribe([this](DialogKey key) { OnDialogKey(key); });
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
  // Subscribed before the trigger is set, so that the entry into the last state cannot be missed.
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
  // The top check comes first, so that a popup underneath never takes the press away from the one
  // above it.
  if ((!top || top == this) && _backButtonProxy->TakePress()) _mappedBackButton->Press();
}

bool PopupScreenView::IsOnTop() const {
  const QQuickItem* const top = _screenModel->CurrentPopupOnTopTransform();
  return isVisible() && (!top || top == this);
}

void PopupScreenView::OnDialogKey(DialogKey key) {
  if (!IsOnTop()) return;
  // The focused control may have been hidden or disabled since the last key.
  if (_focused && !TakesInput(*_focused)) Focus(nullptr);
  Button* pressed = nullptr;
  switch (key) {
    case DialogKey::Next: return MoveFocus(1);
    case DialogKey::Previous: return MoveFocus(-1);
    case DialogKey::Press: pressed = ActiveButton(_focused); break;
    // Enter answers the popup: a focused box to tick is Space's, as on the desktop, and Enter goes to the default.
    case DialogKey::Accept:
      // A focused input field yields no button here, so Enter is then left untaken and the default
      // button is not pressed.
      pressed =
          _focused && !qobject_cast<Toggle*>(_focused.data()) ? ActiveButton(_focused) : ActiveButton(defaultButton);
      break;
  }
  if (!pressed) return;
  _stage->TakeKey();
  pressed->Press();
}

std::vector<QQuickItem*> PopupScreenView::Controls() const {
  std::vector<QQuickItem*> controls;
  CollectControls(*const_cast<PopupScreenView*>(this), controls);
  return controls;
}

void PopupScreenView::MoveFocus(int step) {
  const std::vector<QQuickItem*> controls = Controls();
  if (controls.empty()) return;
  _stage->TakeKey();
  const auto at = std::ranges::find(controls, _focused.data());
  const auto size = std::ssize(controls);
  // Wraps at both ends: with three controls, a step of -1 from the first gives (0 - 1 + 3) % 3 =
  // 2. Without a focus, or with one no longer listed, Tab starts at the first and Shift+Tab at the
  // last.
  const auto index = at == controls.end() ? (step > 0 ? 0 : size - 1) : ((at - controls.begin()) + step + size) % size;
  Focus(controls[static_cast<std::size_t>(index)]);
}

void PopupScreenView::Focus(QQuickItem* control) {
  if (auto* const button = qobject_cast<Button*>(_focused.data())) button->focused = false;
  _focused = control;
  if (auto* const button = qobject_cast<Button*>(control)) {
    button->focused = true;
    // A field that had the keyboard lets it go, so that Space and Enter come to the popup.
    forceActiveFocus(Qt::TabFocusReason);
  } else if (control) {
    QMetaObject::invokeMethod(control, "takeFocus");
  }
}

}  // namespace vorlix
