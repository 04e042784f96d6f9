/*
 * Builds the stock dialogs by filling in a `MultiusePopUpParams` and showing the one multi-use
 * template with it. The `Type` decides which buttons and fields `MultiusePopUpView` shows, and the
 * params carry the texts and callbacks to it. Showing and queueing are left to `ShowModalScreen`
 * and `ShowUnaskedModalScreen`, which a derived class supplies.
 */
#include "ostrel/screens/view/DialogService.h"

#include "ostrel/screens/view/MultiusePopUpView.h"

namespace vorlix {

using enum MultiusePopUpView::PopUpType;

// `onClose` goes into `Closed` and not into the button's callback, so it also runs when the dialog
// goes without a click on its button.
void DialogService::ShowMessageDialog(const std::string& title, const std::string& message,
                                      const std::string& buttonText, Action onClose, Action dialogShownCallback,
                                      bool hasOwnDarkOverlay) {
  // Passing the params on copies them into a `std::any`, so they outlast this call while the popup
  // is created or waits its turn. `SetParams` casts back to exactly this type.
  const MultiusePopUpParams params{
      .Type = OneButton, .Title = title, .Text = message, .RightButtonText = buttonText, .Closed = std::move(onClose)};
  ShowModalScreen(_multiUsePopup, false, params, std::move(dialogShownCallback), hasOwnDarkOverlay);
}

// No is the left button and yes the right one. The back key follows the left button, or the right
// one when `BackKeyAnswersYes` is set.
void DialogService::ShowYesNoDialog(const std::string& title, const std::string& message,
                                    const std::string& yesButtonText, const std::string& noButtonText,
                                    Action yesCallback, Action noCallback, Action dialogShownCallback,
                                    DialogOptions options) {
  const MultiusePopUpParams params{.Type = TwoButtons,
                                   .Title = title,
                                   .Text = message,
                                   .LeftButtonText = noButtonText,
                                   .RightButtonText = yesButtonText,
                                   .LeftButtonClicked = std::move(noCallback),
                                   .RightButtonClicked = std::move(yesCallback),
                                   .BackKeyAnswersYes = options.BackKeyAnswersYes};
  // An unasked question is queued and can be held back, so `dialogShownCallback` may run much
  // later than this call.
  if (options.Unasked) return ShowUnaskedModalScreen(_multiUsePopup, params, std::move(dialogShownCallback));
  // Not queued: the question opens over whatever is shown.
  ShowModalScreen(_multiUsePopup, false, params, std::move(dialogShownCallback));
}

// The green button is the popup's right button, and the small ones have slots of their own. Each
// callback runs only for its own button, and no `Closed` is set, so a dialog that is closed from
// outside reports nothing.
void DialogService::ShowThreeOptionsDialog(const std::string& title, const std::string& message,
                                           const std::string& smallButton1Text, const std::string& greenButtonText,
                                           const std::string& smallButton2Text, Action small1Callback,
                                           Action greenCallback, Action small2Callback, Action dialogShownCallback) {
  const MultiusePopUpParams params{.Type = ThreeButtons,
                                   .Title = title,
                                   .Text = message,
                                   .RightButtonText = greenButtonText,
                                   .SmallButton1Text = smallButton1Text,
                                   .SmallButton2Text = smallButton2Text,
                                   .RightButtonClicked = std::move(greenCallback),
                                   .SmallButton1Clicked = std::move(small1Callback),
                                   .SmallButton2Clicked = std::move(small2Callback)};
  ShowModalScreen(_multiUsePopup, false, params, std::move(dialogShownCallback));
}

// The separate close button lets the player leave without the green one. A click on green runs
// `onGreenButtonClicked` and later `onClose`; the close button leads to `onClose` alone. With null
// `content` the popup falls back to its text-only layout.
void DialogService::ShowContainerDialog(const std::string& title, const std::string& message,
                                        const std::string& buttonText, QQuickItem* content, Action onClose,
                                        Action onGreenButtonClicked, bool enqueue, Action dialogShownCallback) {
  const MultiusePopUpParams params{.Type = TextAndImage,
                                   .Title = title,
                                   .Text = message,
                                   .RightButtonText = buttonText,
                                   .MiddleGameObject = content,
                                   .RightButtonClicked = std::move(onGreenButtonClicked),
                                   .Closed = std::move(onClose),
                                   .HasSeparatedCloseButton = true};
  ShowModalScreen(_multiUsePopup, enqueue, params, std::move(dialogShownCallback));
}

// This dialog has no message text. `originalInputText` is what the field starts with, and the
// placeholder is handed over beside it. Confirming runs `confirmCallback`, then
// `inputTextCallback` with the field's text; cancelling runs only `cancelCallback`. `onClose`
// follows in both cases, when the popup is destroyed.
void DialogService::ShowInputDialog(const std::string& title, const std::string& originalInputText,
                                    const std::string& inputTextPlaceholder, const std::string& confirmButtonText,
                                    const std::string& cancelButtonText, QQuickItem* content, Action confirmCallback,
                                    Action cancelCallback, Callback<const std::string&> inputTextCallback,
                                    Action dialogShownCallback, Action onClose) {
  const MultiusePopUpParams params{.Type = TextInput,
                                   .Title = title,
                                   .LeftButtonText = cancelButtonText,
                                   .RightButtonText = confirmButtonText,
                                   .MiddleGameObject = content,
                                   .LeftButtonClicked = std::move(cancelCallback),
                                   .RightButtonClicked = std::move(confirmCallback),
                                   .Closed = std::move(onClose),
                                   .InputText = originalInputText,
                                   .InputTextPlaceholder = inputTextPlaceholder,
                                   .InputTextCallback = std::move(inputTextCallback)};
  // `content` may be null here too; if given, it is moved into the popup's container.
  ShowModalScreen(_multiUsePopup, false, params, std::move(dialogShownCallback));
}

}  // namespace vorlix
