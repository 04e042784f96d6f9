// The social-login kit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Callback.h"

namespace vorlix {

struct AccessToken {
  std::string UserId;
  std::string TokenString;
};

struct SocialLoginResult {
  bool Cancelled = false;
  /// Empty unless the login failed.
  std::string Error;
};

class ISocialLogin {
public:
  virtual ~ISocialLogin() = default;

  virtual bool IsInitialized() const = 0;
  /// Starts the kit for the configured application of that index.
  virtual void Init(int appIdIndex, Action onInitComplete) = 0;

  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        Callback<const SocialLoginResult&> callback) = 0;
  virtual void LogOut() = 0;

  /// Nothing while nobody is logged in.
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
};

}  // namespace vorlix
