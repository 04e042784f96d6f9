#include "platform/vendors/social_login/LocalSocialLogin.h"

#include "platform/runtime/Random.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/social_login/view/SocialLoginSheetView.h"

namespace vorlix {
namespace {

constexpr char UserIdKey[] = "socialLogin.userId";
constexpr char LoggedInKey[] = "socialLogin.loggedIn";

}  // namespace

LocalSocialLogin::LocalSocialLogin(std::string sheetTemplate, Scene& scene, Preferences& preferences,
                                   const Settings& settings, IRandom& random)
    : _sheetTemplate(std::move(sheetTemplate)), _scene(scene), _preferences(preferences) {
  if (!preferences.HasKey(UserIdKey))
    preferences.SetString(UserIdKey, std::to_string(random.Range(100'000'000, 999'999'999)));
  _userId = settings.GetString(UserIdKey, preferences.GetString(UserIdKey));
}

void LocalSocialLogin::Init(int, Action onInitComplete) {
  _scene.Loop().Post(_lifetime.Guard([this, onInitComplete = std::move(onInitComplete)] {
    _initialized = true;
    Call(onInitComplete);
  }));
}

void LocalSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                Callback<const SocialLoginResult&> callback) {
  auto& sheet = _scene.Instantiate<SocialLoginSheetView>(_sheetTemplate);
  sheet.Ask(_userId, permissions,
            _lifetime.Guard([this, callback = std::move(callback)](const SocialLoginResult& result) {
              _preferences.SetInt(LoggedInKey, !result.Cancelled && result.Error.empty());
              Call(callback, result);
            }));
}

void LocalSocialLogin::LogOut() {
  _preferences.DeleteKey(LoggedInKey);
}

std::optional<AccessToken> LocalSocialLogin::CurrentAccessToken() const {
  if (!_initialized || !_preferences.GetInt(LoggedInKey)) return std::nullopt;
  return AccessToken{.UserId = _userId, .TokenString = "test-account-" + _userId};
}

}  // namespace vorlix
