// The five stock dialogs, each of which is the multi-use popup with other parameters.
#pragma once

#include "ostrel/screens/IPopupService.h"

namespace vorlix {

// Still abstract: `ShowModalScreen`, `ShowUnaskedModalScreen`, `HoldUnasked` and
// `CloseAllModalScreens` are left to a derived class. The default arguments stand only in
// `IPopupService`, so a call through this type has to pass every argument.
class DialogService : public IPopupService {
public:
  void ShowMessageDialog(const std::string& title, const std::string& message, const std::string& buttonText,
                         Action onClose, Action dialogShownCallback, bool hasOwnDarkOverlay) override;
  // `options` decide both what the back key answers and whether the dialog is shown as an unasked
  // one.
  void ShowYesNoDialog(const std::string& title, const std::string& message, const std::string& yesButtonText,
                       const std::string& noButtonText, Action yesCallback, Action noCallback,
                       Action dialogShownCallback, DialogOptions options) override;
  void ShowThreeOptionsDialog(const std::string& title, const std::string& message, const std::string& smallButton1Text,
                              const std::string& greenButtonText, const std::string& smallButton2Text,
                              Action small1Callback, Action greenCallback, Action small2Callback,
                              Action dialogShownCallback) override;
  // The one dialog here that lets its caller choose to queue it.
  void ShowContainerDialog(const std::string& title, const std::string& message, const std::string& buttonText,
                           QQuickItem* content, Action onClose, Action onGreenButtonClicked, bool enqueue,
                           Action dialogShownCallback) override;
  void ShowInputDialog(const std::string& title, const std::string& originalInputText,
                       const std::string& inputTextPlaceholder, const std::string& confirmButtonText,
                       const std::string& cancelButtonText, QQuickItem* content, Action confirmCallback,
                       Action cancelCallback, Callback<const std::string&> inputTextCallback,
                       Action dialogShownCallback, Action onClose) override;

protected:
  // The id must name a template whose root accepts `MultiusePopUpParams`, as `MultiusePopUpView`
  // does; with other params types its cast throws.
  explicit DialogService(std::string multiUsePopup) : _multiUsePopup(std::move(multiUsePopup)) {}

private:
  // Handed over as the screen name for each of the five dialogs.
  std::string _multiUsePopup;
};

}  // namespace vorlix
