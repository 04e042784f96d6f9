// Shows modal popups, and the stock dialogs.
#pragma once

#include <any>
#include <string>

#include "platform/runtime/Callback.h"

class QQuickItem;

namespace vorlix {

/// Every callback may be absent. A button's callback runs as the dialog starts to close; `onClose` runs when the dialog
/// is destroyed, however that came about. Texts are drawn as plain text.
class IPopupService {
public:
  virtual ~IPopupService() = default;

  virtual void ShowMessageDialog(const std::string& title, const std::string& message,
                                 const std::string& buttonText = "OK", Action onClose = {},
                                 Action dialogShownCallback = {}, bool hasOwnDarkOverlay = false) = 0;

  /// The back key answers no.
  virtual void ShowYesNoDialog(const std::string& title, const std::string& message, const std::string& yesButtonText,
                               const std::string& noButtonText, Action yesCallback = {}, Action noCallback = {},
                               Action dialogShownCallback = {}) = 0;
  /// As `ShowYesNoDialog`, for a no that cannot be taken back, such as quitting: the back key answers yes.
  virtual void ShowYesNoDialogBackSaysYes(const std::string& title, const std::string& message,
                                          const std::string& yesButtonText, const std::string& noButtonText,
                                          Action yesCallback, Action noCallback) {
    ShowYesNoDialog(title, message, yesButtonText, noButtonText, std::move(yesCallback), std::move(noCallback));
  }

  virtual void ShowThreeOptionsDialog(const std::string& title, const std::string& message,
                                      const std::string& smallButton1Text, const std::string& greenButtonText,
                                      const std::string& smallButton2Text, Action small1Callback = {},
                                      Action greenCallback = {}, Action small2Callback = {},
                                      Action dialogShownCallback = {}) = 0;

  /// The dialog takes `content` into its middle, and destroys it with itself.
  virtual void ShowContainerDialog(const std::string& title, const std::string& message, const std::string& buttonText,
                                   QQuickItem* content, Action onClose = {}, Action onGreenButtonClicked = {},
                                   bool enqueue = false, Action dialogShownCallback = {}) = 0;

  /// Shows the template `screenName`, whose root is a `PopupScreenView` and is handed `paramsObject`: at once and over
  /// whatever is shown, or with `enqueue` when the popups before it have closed. An unknown id is an `AssetError`.
  virtual void ShowModalScreen(const std::string& screenName, bool enqueue = false, std::any paramsObject = {},
                               Action screenShownCallback = {}, bool hasOwnDarkOverlay = false) = 0;

  /// Confirming calls `confirmCallback` and then `inputTextCallback`. `content` may be null.
  virtual void ShowInputDialog(const std::string& title, const std::string& originalInputText,
                               const std::string& inputTextPlaceholder, const std::string& confirmButtonText,
                               const std::string& cancelButtonText, QQuickItem* content, Action confirmCallback,
                               Action cancelCallback, Callback<const std::string&> inputTextCallback,
                               Action dialogShownCallback = {}, Action onClose = {}) = 0;

  /// Also empties the queue. A popup that is still being created is not touched.
  virtual void CloseAllModalScreens() = 0;
};

}  // namespace vorlix
