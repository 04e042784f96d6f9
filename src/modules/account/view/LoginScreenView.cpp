#include "modules/account/view/LoginScreenView.h"

#include "ostrel/authentication/IUserService.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/signals/LoginSignals.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

void LoginScreenView::Inject(Container& container) {
  _userService = &container.Get<IUserService>();
  _nativeInterface = &container.Get<INativeInterface>();
  _bus = &container.Get<SignalBus>();

  for (Event<>* const needsChoice :
       {&_userService->LoginFailed, &_userService->LoginCancelled, &_userService->ManualLoginTriggered}) {
    _subscriptions += needsChoice->Subscribe([this] { SetActiveLoginButtons(true); });
  }
  _subscriptions += guestButton->Clicked.Subscribe([this] { OnGuestLoginRequested(); });
  _subscriptions += socialButton->Clicked.Subscribe([this] { OnFBLoginRequested(); });
  SetActiveLoginButtons(false);
  _bus->Fire<LoginScreenOpenedSignal>();
}

void LoginScreenView::OnGuestLoginRequested() {
  _bus->Fire<LoginGuestSelectedSignal>();
  _bus->Fire(LoginBeginsSignal{.LoginType = "guest"});
  SetActiveLoginButtons(false);
  _userService->LoginAsGuest();
}

void LoginScreenView::OnFBLoginRequested() {
  _bus->Fire<LoginFacebookSelectedSignal>();
  _bus->Fire(LoginBeginsSignal{.LoginType = "facebook"});
  SetActiveLoginButtons(false);
  _userService->LoginAsFb();
}

void LoginScreenView::SetActiveLoginButtons(bool active) {
  buttonsContainer->setVisible(active);
  spinner->setVisible(!active);
  if (active) animator->SetTrigger(_nativeInterface->GuestModeEnabled() ? "ChipsState" : "RestoreState");
}

}  // namespace vorlix
