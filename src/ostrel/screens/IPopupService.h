// Shows modal popups, and the stock dialogs.
#pragma once

#include <any>
#include <string>
#include <utility>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Subscription.h"

class QQuickItem;

namespace vorlix {

/// What sets a dialog apart, beyond its texts and its answers.
struct DialogOptions {
  /// For a no that cannot be taken back, such as quitting: the back key answers yes in place of no.
  bool BackKeyAnswersYes = false;
  /// The game asks of itself, not at the player's click: the dialog takes its turn as `ShowUnaskedModalScreen` says.
  bool Unasked = false;
};

/// Every callback may be absent. A button's callback runs as the dialog starts to close; `onClose` runs when the dialog
/// is destroyed, however that came about. Texts are drawn as plain text.
class IPopupService {
public:
  virtual ~IPopupService() = default;

  virtual void ShowMessageDialog(const std::string& title, const std::string& message,
                                 const std::string& buttonText = "OK", Action onClose = {},
                                 Action dialogShownCallback = {}, bool hasOwnDarkOverlay = false) = 0;

  /// The back key answers no, unless `options` say otherwise.
  virtual void ShowYesNoDialog(const std::string& title, const std::string& message, const std::string& yesButtonText,
                               const std::string& noButtonText, Action yesCallback = {}, Action noCallback = {},
                               Action dialogShownCallback = {}, DialogOptions options = {}) = 0;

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

  /// For what the game opens of itself rather than at the player's click: queued as with `enqueue`, and held back
  /// while a hold (`HoldUnasked`) is kept. One that is open when a hold begins gives way: it is hidden, as it stands,
  /// and comes back before anything else in the queue once the last hold has gone. Popups that the player asked for
  /// pass the held ones.
  virtual void ShowUnaskedModalScreen(const std::string& screenName, std::any paramsObject = {},
                                      Action screenShownCallback = {}, bool hasOwnDarkOverlay = false) = 0;
  /// The same for news of the player's own that holds wherever they go, such as a level gained: a new screen keeps it
  /// waiting, or hidden if it had given way, and it shows there once no hold is kept. `CloseAllModalScreens` drops it.
  virtual void ShowUnaskedNews(const std::string& screenName, std::any paramsObject = {},
                               Action screenShownCallback = {}, bool hasOwnDarkOverlay = false) {
    ShowUnaskedModalScreen(screenName, std::move(paramsObject), std::move(screenShownCallback), hasOwnDarkOverlay);
  }
  /// Kept while the player must not be interrupted, as in a hand at a table.
  virtual Subscription HoldUnasked() = 0;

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
