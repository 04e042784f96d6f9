// A stand-in for the social network: a sheet on which the player accepts, cancels or fails the login of a test account.
#pragma once

#include "platform/vendors/social_login/ISocialLogin.h"

namespace vorlix {

class IRandom;
class Preferences;
class Scene;
class Settings;

/// The account is that of the setting "socialLogin.userId", or else one made up for this data folder.
class LocalSocialLogin final : public ISocialLogin {
public:
  /// The template's root is a SocialLoginSheetView.
  LocalSocialLogin(std::string sheetTemplate, Scene& scene, Preferences& preferences, const Settings& settings,
                   IRandom& random);

  bool IsInitialized() const override { return _initialized; }
  void Init(int appIdIndex, Action onInitComplete) override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                Callback<const SocialLoginResult&> callback) override;
  void LogOut() override;
  std::optional<AccessToken> CurrentAccessToken() const override;

private:
  std::string _sheetTemplate;
  Scene& _scene;
  Preferences& _preferences;
  std::string _userId;
  bool _initialized = false;
  Lifetime _lifetime;
};

}  // namespace vorlix
