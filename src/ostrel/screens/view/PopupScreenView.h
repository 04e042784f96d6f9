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

#include <QPointer>
#include <any>

#include "ostrel/screens/view/UiCanvas.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class IBackButtonProxy;
class IScreenModel;
class Stage;
enum class DialogKey;

/// An override of a hook calls this one too. A template that sets no z is drawn above the popups that are open.
///
/// The popup on top takes the keys of a dialog: Tab and Shift+Tab move a visible focus through its buttons and fields
/// in the order in which they are declared, Space presses the focused button, and Enter presses it too, or else the
/// default button.
class PopupScreenView : public UiCanvas {
  Q_OBJECT
  TUNED(vorlix::Button*, closeButton, nullptr)
  TUNED(vorlix::Animator*, animator, nullptr)
  /// What Enter presses, while it is shown and nothing else has the focus; none for a popup whose choice is weighty.
  TUNED(vorlix::Button*, defaultButton, nullptr)

public:
  static constexpr std::string_view OpenTriggerName = "Open";
  static constexpr std::string_view CloseTriggerName = "Close";

  /// Takes what was passed to `ShowModalScreen`: after Inject and OnEnable, before Start.
  virtual void SetParams(const std::any& /*paramsObject*/) {}

  void OpenPopup();
  /// Silences the buttons, plays the closing animation if there is one, and then destroys the popup.
  Q_INVOKABLE void StartClosePopup();
  void ClosePopup() { Destroy(); }
  /// Its closing has begun: it takes no more clicks and goes at the end of its animation.
  bool IsClosing() const { return _closing; }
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
  void OnDialogKey(DialogKey key);
  bool IsOnTop() const;
  /// The buttons and fields that take input now, in the order of the template.
  std::vector<QQuickItem*> Controls() const;
  void MoveFocus(int step);
  void Focus(QQuickItem* control);

  IBackButtonProxy* _backButtonProxy = nullptr;
  IScreenModel* _screenModel = nullptr;
  Stage* _stage = nullptr;
  Ref<Button> _mappedBackButton;
  QPointer<QQuickItem> _focused;
  Subscriptions _buttonListeners;
  bool _closing = false;
};

}  // namespace vorlix
