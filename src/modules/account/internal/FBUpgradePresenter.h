// Turns a guest into a social account when the upgrade button is pressed.
#pragma once

#include "modules/account/view/FBUpgradeView.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/utils/Presenter.h"

namespace vorlix {

class FBUpgradePresenter final : public Presenter<FBUpgradeView> {
public:
  FBUpgradePresenter(IPopupService& popups, IUserService& userService) : _popups(popups), _userService(userService) {}

  void RegisterView(FBUpgradeView& view) override {
    Presenter::RegisterView(view);
    _subscriptions += view.ButtonClicked.Subscribe([this] { Upgrade(); });
  }

private:
  void Upgrade() {
    if (!_userService.UserModel().User().HasFacebook()) return _userService.ConvertGuestToFacebook();
    _popups.ShowMessageDialog("Facebook Upgrade", "This account is already linked to facebook");
  }

  IPopupService& _popups;
  IUserService& _userService;
};

}  // namespace vorlix
