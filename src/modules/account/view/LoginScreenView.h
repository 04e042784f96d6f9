// The login screen: a spinner, until the player has to choose how to log in.
#pragma once

#include "ostrel/screens/view/UiCanvas.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class INativeInterface;
class IUserService;
class SignalBus;

class LoginScreenView : public UiCanvas {
  Q_OBJECT
  WIRED(QQuickItem*, buttonsContainer)
  WIRED(vorlix::Button*, guestButton)
  WIRED(vorlix::Button*, socialButton)
  WIRED(QQuickItem*, spinner)
  WIRED(vorlix::Animator*, animator)

public:
  void OnGuestLoginRequested();
  void OnFBLoginRequested();

protected:
  void Inject(Container& container) override;

private:
  void SetActiveLoginButtons(bool active);

  IUserService* _userService = nullptr;
  INativeInterface* _nativeInterface = nullptr;
  SignalBus* _bus = nullptr;
};

}  // namespace vorlix
