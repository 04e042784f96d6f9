// The root of every popup's template, and the base of every popup's view:
//
//   void GigsPopupView::Start() {
//     PopupScreenView::Start();
//     OnClick(closeButton, [this] { StartClosePopup(); });
//   }
//
//   GigsPopupView {
//       animator: frame.animator
//       closeButton: frame.closeButton
//       PopupFrame { id: frame; title: "Gigs"; ... }
//   }
#pragma once

#include <any>

#include "ostrel/screens/view/UiCanvas.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class IBackButtonProxy;
class IScreenModel;

/// An override of a hook calls this one too. A template that sets no z is drawn above the popups that are open.
class PopupScreenView : public UiCanvas {
  Q_OBJECT
  TUNED(vorlix::Button*, closeButton, nullptr)
  TUNED(vorlix::Animator*, animator, nullptr)

public:
  static constexpr std::string_view OpenTriggerName = "Open";
  static constexpr std::string_view CloseTriggerName = "Close";

  /// Takes what was passed to `ShowModalScreen`: after Inject and OnEnable, before Start.
  virtual void SetParams(const std::any& /*paramsObject*/) {}

  void OpenPopup();
  /// Silences the buttons, plays the closing animation if there is one, and then destroys the popup.
  Q_INVOKABLE void StartClosePopup();
  void ClosePopup() { Destroy(); }
  /// The back key presses this button while it is active; by default, the close button.
  void SetMappedBackButton(Button* button) { _mappedBackButton = button; }

  /// Raised as the popup is destroyed.
  Event<QQuickItem*> PopupClosed;
  bool HasOwnDarkOverlay = false;

protected:
  void Inject(Container& container) override;
  void Start() override;
  void OnDestroy() override;

  /// Ends the back key, the close button's listeners and those added through `OnClick`.
  virtual void CleanButtons();
  /// A missing button is skipped.
  void OnClick(Button* button, Action listener);

private:
  void OnBackButtonPressed();

  IBackButtonProxy* _backButtonProxy = nullptr;
  IScreenModel* _screenModel = nullptr;
  Ref<Button> _mappedBackButton;
  Subscriptions _buttonListeners;
  bool _closing = false;
};

}  // namespace vorlix
