// The stock question after a connection error.
#pragma once

#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IReconnectDialogService.h"

namespace vorlix {

class ReconnectDialogService final : public IReconnectDialogService {
public:
  // Keeps a reference, so the popup service must outlive this object.
  explicit ReconnectDialogService(IPopupService& popupService) : _popupService(popupService) {}

  void ShowReconnectDialog(Action reconnectCallback, Action cancelCallback, const std::string& /*dorrixResponse*/,
                           const std::string& /*message*/) override {
    // The wording is fixed, and neither text passed in reaches the dialog. With default options it
    // opens at once, unqueued, and the back key answers "Cancel", which runs `cancelCallback`.
    _popupService.ShowYesNoDialog("Connection error",
                                  "We're having some trouble connecting to our servers. Would you like to retry?",
                                  "Retry", "Cancel", std::move(reconnectCallback), std::move(cancelCallback));
  }

private:
  IPopupService& _popupService;
};

}  // namespace vorlix
