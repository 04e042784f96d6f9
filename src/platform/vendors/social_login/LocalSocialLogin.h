// A stand-in for the social network: a sheet on which the player accepts, cancels or fails the login of a test account.
#pragma once

#include "platform/storage/Files.h"
#include "platform/vendors/social_login/ISocialLogin.h"

namespace vorlix {

class IRandom;
class Preferences;
class Scene;
class Settings;

/// The account is that of the setting "socialLogin.userId", or else one made up for this data folder. Each account's
/// access token is made at random the first time and kept in the player's own folder, for the owner alone, because the
/// backend takes only the token with which it first met the account.
class LocalSocialLogin final : public ISocialLogin {
public:
  /// The template's root is a SocialLoginSheetView.
  LocalSocialLogin(std::string sheetTemplate, Scene& scene, Preferences& preferences, const Settings& settings,
                   IRandom& random, const DataFolders& folders);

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
  std::string _token;
  bool _initialized = false;
  Lifetime _lifetime;
};

}  // namespace vorlix
