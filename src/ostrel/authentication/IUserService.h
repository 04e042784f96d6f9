// The player's side of login and logout: the automatic login, the dialogs, and the state kept on the device.
#pragma once

#include <optional>

#include "ostrel/authentication/User.h"

namespace vorlix {

/// Fired at the end of every logout.
struct UserLogOutSignal {};
/// Fired when a guest has become a social account.
struct UserFBUpgradeSignal {};

class IUserService {
public:
  virtual ~IUserService() = default;

  virtual IUserModel& UserModel() const = 0;

  /// Logs in as the device last did, or raises `ManualLoginTriggered`.
  virtual void AttemptAutoLogin() = 0;
  virtual void LoginAsGuest() = 0;
  virtual void LoginAsFb() = 0;
  /// An automatic logout first tells the player, with these texts or its own, and keeps the stored credentials.
  virtual void Logout(bool autoLogOut, std::optional<std::string> popupTitle = {},
                      std::optional<std::string> popupMessage = {}, Action onComplete = {}) = 0;
  virtual void LinkGuestToFacebook() = 0;
  virtual void ConvertGuestToFacebook() = 0;

  Event<> LoginStarted;
  Event<> LoginFinished;
  Event<> LoginFailed;
  Event<> LoginCancelled;
  Event<> LogoutStarted;
  /// The moment for a feature to drop what it holds about the player.
  Event<> LogoutFinished;
  Event<> UpgradeFinished;
  Event<> ManualLoginTriggered;
};

}  // namespace vorlix
