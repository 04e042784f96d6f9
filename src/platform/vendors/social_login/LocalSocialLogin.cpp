/*
 * Plays a social network with one test account. The constructor settles the account's id and
 * token; Init must complete before CurrentAccessToken reports them, and a login asks the player on
 * a sheet whose answer is stored as a flag in the preferences. That flag outlasts the kit, so a
 * player stays logged in at the next start until LogOut.
 */
#include "platform/vendors/social_login/LocalSocialLogin.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/social_login/view/SocialLoginSheetView.h"

namespace vorlix {
namespace {

constexpr char UserIdKey[] = "socialLogin.userId";
constexpr char LoggedInKey[] = "socialLogin.loggedIn";
constexpr char TokensFile[] = "social-login-tokens.json";

/// The account's kept token, or a new one that is kept from now on.
std::string TokenOf(const std::string& userId, const std::filesystem::path& file) {
  // When nothing can be read, an empty object stands in; unparsable text gives a discarded value,
  // not an exception, and the next line replaces it with an empty object.
  nlohmann::json tokens = nlohmann::json::parse(files::Read(file).value_or("{}"), nullptr, /*allow_exceptions=*/false);
  if (!tokens.is_object()) tokens = nlohmann::json::object();
  if (const auto kept = tokens.find(userId); kept != tokens.end() && kept->is_string() && !kept->empty()) return *kept;
  std::string token = crypto::ToHex(crypto::RandomBytes(16));
  tokens[userId] = token;
  files::Write(file, tokens.dump(2), files::Access::OwnerOnly);
  return token;
}

}  // namespace

LocalSocialLogin::LocalSocialLogin(std::string sheetTemplate, Scene& scene, Preferences& preferences,
                                   const Settings& settings, IRandom& random, const DataFolders& folders)
    : _sheetTemplate(std::move(sheetTemplate)), _scene(scene), _preferences(preferences) {
  // Made up once and stored even when the setting names another account, so it is there again once
  // the setting is gone.
  if (!preferences.HasKey(UserIdKey))
    preferences.SetString(UserIdKey, std::to_string(random.Range(100'000'000, 999'999'999)));
  _userId = settings.GetString(UserIdKey, preferences.GetString(UserIdKey));
  _token = TokenOf(_userId, folders.Persistent / TokensFile);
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
              // Written before the callback, which may ask for the token at once. A cancelled or
              // failed attempt stores 0, which also ends an earlier login.
              _preferences.SetInt(LoggedInKey, !result.Cancelled && result.Error.empty());
              Call(callback, result);
            }));
}

void LocalSocialLogin::LogOut() {
  _preferences.DeleteKey(LoggedInKey);
}

std::optional<AccessToken> LocalSocialLogin::CurrentAccessToken() const {
  if (!_initialized || !_preferences.GetInt(LoggedInKey)) return std::nullopt;
  return AccessToken{.UserId = _userId, .TokenString = _token};
}

}  // namespace vorlix
