// The signals of the login screen and of a login's outcome.
#pragma once

#include <string>

namespace vorlix {

struct LoginScreenOpenedSignal {};
struct LoginFacebookSelectedSignal {};
struct LoginGuestSelectedSignal {};

struct LoginBeginsSignal {
  /// "guest" or "facebook".
  std::string LoginType;
  bool AutoLogin = false;
  bool FbUpgrade = false;
};

struct LoginSuccessSignal {};

struct LoginFailedSignal {
  std::string Error;
};

}  // namespace vorlix
