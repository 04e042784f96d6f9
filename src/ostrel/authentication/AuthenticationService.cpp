#include "ostrel/authentication/AuthenticationService.h"

#include <nlohmann/json.hpp>

#include "dorrix/core/SecurityUtil.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/DorrixUtil.h"
#include "ostrel/backend/JsonBridge.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/feature_config/IFeatureConfigFetchService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/network_devices/INetworkDevicesService.h"
#include "ostrel/utils/AppEventsProxy.h"

namespace vorlix {
namespace {

namespace AuthenticationCrashAnalyticsFlow {
constexpr CrashAnalyticsFlow DorrixUpgradeToFb{"DORRIX_UPGRADE_TO_FB"};
constexpr CrashAnalyticsFlow DorrixLogin{"DORRIX_LOGIN"};
constexpr CrashAnalyticsFlow FbLogin{"FB_LOGIN"};
}  // namespace AuthenticationCrashAnalyticsFlow
namespace Flow = AuthenticationCrashAnalyticsFlow;

// clang-format off
struct FacebookLoginFailedException : HandledException { using HandledException::HandledException; };
struct DorrixLoginFailureException : HandledException { using HandledException::HandledException; };
struct DorrixLoginSuccessWithErrorException : HandledException { using HandledException::HandledException; };
struct DorrixLogoutException : HandledException { using HandledException::HandledException; };
struct DorrixUpdateYourProfileException : HandledException { using HandledException::HandledException; };
struct DorrixUserUpgradeException : HandledException { using HandledException::HandledException; };
struct DorrixGetUserProfilesException : HandledException { using HandledException::HandledException; };
// clang-format on

/// The code of a failure that is not the backend's.
constexpr int NoBackendError = -1;

dorrix::CredentialModel SocialCredential(const AccessToken& token) {
  return {.type = "facebook", .facebookId = token.UserId, .accessToken = token.TokenString};
}

/// A login's answer goes to logs, crash reports and analytics, and may hold a session token.
std::string SafeResponse(const dorrix::DorrixBaseResult& result) {
  return dorrix::SecurityUtil::MaskSecrets(result.getResponseJson());
}

template <class Record>
void Fill(IUser& user, const Record& record) {
  user.SetId(record._id.value_or(user.Id()));
  user.SetProfile(ToJson(record.profile));
}

}  // namespace

AuthenticationService::AuthenticationService(const dorrix::DorrixContext& backend, DORRIXTools& tools, DorrixUtil& util,
                                             INativeInterface& nativeInterface, INetworkDevicesService& devices,
                                             IFeatureConfigFetchService& featureConfigs, ISocialLogin& socialLogin,
                                             IAppPausedProxy& appPaused)
    : _client(backend, dorrix::MasterSecret::Included),
      _tools(tools),
      _util(util),
      _nativeInterface(nativeInterface),
      _devices(devices),
      _featureConfigs(featureConfigs),
      _socialLogin(socialLogin),
      _appPaused(appPaused),
      _renewals(backend.Runner.RenewSessionsWith(std::bind_front(&AuthenticationService::RenewSession, this))) {}

void AuthenticationService::LoginAsGuestAsync(IUserModel& localUser, SessionCallback callback,
                                              LoginErrorCallback errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  InitiateDorrixLogin({localUser.User(), /*isSocial=*/false, std::move(callback), std::move(errorCallback)});
}

void AuthenticationService::LoginWithFB(IUserModel& localUser, SessionCallback callback,
                                        LoginErrorCallback errorCallback, Action cancelCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  const Login login{localUser.User(), /*isSocial=*/true, std::move(callback), errorCallback};
  InitiateFBLogin([=, this] { InitiateDorrixLogin(login); }, std::move(cancelCallback),
                  [=](const std::string& error) { Call(errorCallback, NoBackendError, error); });
}

void AuthenticationService::LinkGuestToFB(IUserModel& localUser, Action successCallback, FailCallback failCallback,
                                          Action cancelCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  UpgradeGuest({localUser.User(), UpgradeKind::Link, std::move(successCallback), std::move(failCallback)},
               std::move(cancelCallback));
}

void AuthenticationService::ConvertGuestToFB(IUserModel& localUser, Action successCallback, FailCallback failCallback,
                                             Action cancelCallback) {
  UpgradeGuest({localUser.User(), UpgradeKind::Convert, std::move(successCallback), std::move(failCallback)},
               std::move(cancelCallback));
}

void AuthenticationService::Logout(bool invalidateDorrixSession, Action callback) {
  OrlundLog::LeaveBreadcrumbTrail();
  if (!invalidateDorrixSession) {
    LogOutLocally();
    return Call(callback);
  }
  _client.postUsersLogout(_currentSession.SessionToken(), [this, callback = std::move(callback)](const auto& result) {
    LogOutLocally();
    Call(callback);
    const auto failed = [response = result.getResponseJson()] {
      OrlundLog::LogHandledException(DorrixLogoutException("Logout failed. Check response - " + response));
      OrlundLog::LogError("Logout has failed. Check response - {0}", response);
    };
    // The player is already out: that the session had expired is no reason for a second logout.
    _tools.ProcessResult(result, {}, failed, /*allowAutoLogout=*/false);
  });
}

void AuthenticationService::DeleteUser(const std::string& userId, Action callback, Action errorCallback) {
  _client.deleteUsersUser({.id = userId}, _tools.Judged(std::move(callback), std::move(errorCallback)));
}

void AuthenticationService::UpdateProfile(IUserModel& localUser, const Json& profile, Action callback,
                                          Action errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  IUser& user = localUser.User();
  const auto failed = [=](const ProfileResult& result) {
    OrlundLog::LogHandledException(
        DorrixUpdateYourProfileException("Profile update failed. Check response - " + result.getResponseJson()));
    Call(errorCallback);
  };
  const auto updated = [=, this, &user, userId = user.Id()](const ProfileResult& result) {
    if (!result.Model) return failed(result);
    // An answer that arrives after a change of account must not bring the earlier player back.
    if (_currentSession.UserId() == userId) Fill(user, *result.Model);
    Call(callback);
  };
  _client.postUsersUpdate({.profile = ToSdkMap(profile)}, {.uid = user.Id()}, _currentSession.SessionToken(),
                          _tools.Judged(updated, failed));
}

void AuthenticationService::FetchUserProfiles(const std::vector<std::string>& ids, std::function<IUser&()> addUser,
                                              Action callback, Action errorCallback) {
  OrlundLog::LeaveBreadcrumbTrail();
  if (ids.empty()) {
    OrlundLog::LogError("AuthenticationService::GetUsersProfile - Empty list of ids");
    return Call(errorCallback);
  }
  const auto failed = [=](const dorrix::DorrixBaseResult& result) {
    OrlundLog::LogHandledException(
        DorrixGetUserProfilesException("Get user profiles failed. Check response - " + result.getResponseJson()));
    Call(errorCallback);
  };
  const auto found = [=](const dorrix::DorrixResult<dorrix::UsersModel>& result) {
    if (!result.Model) return failed(result);
    for (const dorrix::UserModel& record : *result.Model) Fill(addUser(), record);
    Call(callback);
  };
  const Json filter = {{"_id", {{"$in", ids}}}};
  const dorrix::QueryParams query{{"query", filter.dump(-1, ' ', false, Json::error_handler_t::replace)},
                                  {"limit", std::to_string(ids.size())},
                                  {"skip", "0"},
                                  {"sort", "{}"},
                                  {"projection", "{}"}};
  _client.getUsersSearch(_currentSession.SessionToken(), query, _tools.Judged(found, failed));
}

dorrix::UserModel AuthenticationService::CreateGuestUserModel() const {
  OrlundLog::LeaveBreadcrumbTrail();
  return {.credentials = {StoredSessionCredential(/*isSocial=*/false).value_or(DeviceCredential())}};
}

dorrix::UserModel AuthenticationService::CreateFacebookUserModel() const {
  OrlundLog::LeaveBreadcrumbTrail();
  if (const auto stored = StoredSessionCredential(/*isSocial=*/true)) return {.credentials = {*stored}};
  return {
      .credentials = {SocialCredential(_socialLogin.CurrentAccessToken().value_or(AccessToken{})), DeviceCredential()}};
}

std::optional<dorrix::CredentialModel> AuthenticationService::StoredSessionCredential(bool isSocial) const {
  const std::string token = _nativeInterface.DORRIXSessionToken();
  if (token.empty() || _nativeInterface.DORRIXHasFacebook() != isSocial) return std::nullopt;
  return dorrix::CredentialModel{.type = "session", .sessionToken = token};
}

dorrix::CredentialModel AuthenticationService::DeviceCredential() const {
  return {.type = "silent", .silentId = _util.GetDeviceId()};
}

void AuthenticationService::InitiateDorrixLogin(const Login& login) {
  const dorrix::UserModel body = login.isSocial ? CreateFacebookUserModel() : CreateGuestUserModel();
  OrlundLog::BeginUserFlow(Flow::DorrixLogin);
  const auto refused = [=, this, sentStoredSession = body.credentials.front().type == "session"](
                           const dorrix::DorrixBaseResult& result) {
    if (!sentStoredSession) return RefuseLogin(login, result);
    _nativeInterface.SetDORRIXSessionToken("");
    OrlundLog::LogWarning("Login with session token failed. Check response - {0}.\nReattempting with full credentials.",
                          SafeResponse(result));
    InitiateDorrixLogin(login);
  };
  _client.postUsersAuthenticate(body, _tools.Judged([=, this](const auto& result) { AcceptLogin(login, result); },
                                                    refused, /*allowAutoLogout=*/false));
}

void AuthenticationService::AcceptLogin(const Login& login,
                                        const dorrix::DorrixResult<dorrix::AuthenticatedModel>& result) {
  const auto answer = result.Model.value_or({});
  if (answer.sessionToken.value_or("").empty() || answer._id.value_or("").empty()) {
    const std::string message =
        "Login successful, but session model was null. Check response - " + SafeResponse(result);
    OrlundLog::LogError(message);
    OrlundLog::LogHandledException(DorrixLoginSuccessWithErrorException(message));
    OrlundLog::FailUserFlow(Flow::DorrixLogin);
    return Call(login.errorCallback, NoBackendError, SafeResponse(result));
  }

  OrlundLog::LogDebug("NetworkUserService::InitiateDorrixLogin - User successfully logged in.");
  const NetworkSession session({*answer._id}, *answer.sessionToken);
  _currentSession = session;
  _renewedFrom.clear();
  Fill(login.user, answer);
  OrlundLog::LeaveBreadcrumbTrail("Dorrix Login Success");

  const auto configured = [=] {
    OrlundLog::EndUserFlow(Flow::DorrixLogin);
    Call(login.callback, session);
  };
  const auto notConfigured = [=, this](const std::string& response) {
    OrlundLog::FailUserFlow(Flow::DorrixLogin);
    _currentSession = NetworkSession::InvalidSession;
    Call(login.errorCallback, NoBackendError, response);
  };
  _devices.LinkDevice(session.SessionToken(), [=, this] {
    _featureConfigs.FetchUserConfigValuesForCurrentUserAsync(session.SessionToken(), configured, notConfigured);
  });
}

void AuthenticationService::RefuseLogin(const Login& login, const dorrix::DorrixBaseResult& result) {
  const std::string message = "Login failed. Check response - " + SafeResponse(result);
  OrlundLog::LogError(message);
  OrlundLog::LogHandledException(DorrixLoginFailureException(message));
  OrlundLog::FailUserFlow(Flow::DorrixLogin);
  if (login.isSocial) _socialLogin.LogOut();
  Call(login.errorCallback, result.DorrixError().code, SafeResponse(result));
}

void AuthenticationService::InitiateFBLogin(Action onComplete, Action cancelCallback, FailCallback errorCallback) {
  OrlundLog::BeginUserFlow(Flow::FbLogin);
  const auto logIn = [=, this] {
    if (!_socialLogin.IsLoggedIn()) return AskForFBLogin(onComplete, cancelCallback, errorCallback);
    OrlundLog::LeaveBreadcrumbTrail("Facebook Already Logged In");
    OrlundLog::CancelUserFlow(Flow::FbLogin);
    onComplete();
  };
  if (_socialLogin.IsInitialized()) return logIn();
  OrlundLog::LeaveBreadcrumbTrail("Facebook Initialize");
  _socialLogin.Init(FbAppIdIndex, logIn);
}

void AuthenticationService::AskForFBLogin(Action onComplete, Action cancelCallback, FailCallback errorCallback) {
  // The kit reports nothing when the player abandons its page and simply comes back to the game.
  const auto returning =
      std::make_shared<Subscription>(_appPaused.AppMovedToForeground.Subscribe([=] { Call(cancelCallback); }));
  _socialLogin.LogInWithReadPermissions(
      {"public_profile", "user_friends", "email"}, [=, this](const SocialLoginResult& result) {
        returning->Cancel();
        if (result.Cancelled) {
          OrlundLog::LeaveBreadcrumbTrail("Facebook Login Cancelled");
          OrlundLog::CancelUserFlow(Flow::FbLogin);
          Call(cancelCallback);
        } else if (result.Error.empty()) {
          OrlundLog::LeaveBreadcrumbTrail("Facebook Login Success");
          OrlundLog::EndUserFlow(Flow::FbLogin);
          onComplete();
        } else {
          OrlundLog::LogHandledException(
              FacebookLoginFailedException("Facebook login failed. Reason - " + result.Error));
          OrlundLog::FailUserFlow(Flow::FbLogin);
          _socialLogin.LogOut();
          Call(errorCallback, result.Error);
        }
      });
}

void AuthenticationService::UpgradeGuest(const Upgrade& upgrade, Action cancelCallback) {
  const auto loggedIn = [=, this] {
    const auto token = _socialLogin.CurrentAccessToken();
    token ? PostUpgrade(upgrade, *token) : Call(upgrade.failCallback, "Could not login with Facebook");
  };
  InitiateFBLogin(loggedIn, std::move(cancelCallback), upgrade.failCallback);
}

void AuthenticationService::PostUpgrade(const Upgrade& upgrade, const AccessToken& token) {
  OrlundLog::BeginUserFlow(Flow::DorrixUpgradeToFb);
  const bool isLink = upgrade.kind == UpgradeKind::Link;
  const auto refused = [=, this](const ProfileResult& result) {
    const dorrix::DorrixError error = result.DorrixError();
    const std::string message = error.message.value_or("");
    if (error.code == (isLink ? LinkFBUserInUseErrorCode : ConvertToFBUserInUseErrorCode)) {
      OrlundLog::LogWarning(message);
      return LogInAsOwnerOfSocialAccount(upgrade);
    }
    OrlundLog::LogHandledException(DorrixUserUpgradeException("Upgrade to FB failed. Check response - " + message));
    OrlundLog::FailUserFlow(Flow::DorrixUpgradeToFb);
    Call(upgrade.failCallback, message);
  };
  const auto upgraded = [=](const ProfileResult& result) {
    if (!result.Model) return refused(result);
    Fill(upgrade.user, *result.Model);
    OrlundLog::LeaveBreadcrumbTrail("Facebook Upgrade Success");
    OrlundLog::EndUserFlow(Flow::DorrixUpgradeToFb);
    Call(upgrade.successCallback);
  };

  const dorrix::UidPath path{.uid = upgrade.user.Id()};
  const std::string& sessionToken = _currentSession.SessionToken();
  if (isLink) {
    _client.postUsersLink({.credentials = {SocialCredential(token)}}, path, sessionToken,
                          _tools.Judged(upgraded, refused));
  } else {
    _client.postUsersConvert({.credential = SocialCredential(token)}, path, sessionToken,
                             _tools.Judged(upgraded, refused));
  }
}

void AuthenticationService::LogInAsOwnerOfSocialAccount(const Upgrade& upgrade) {
  const auto switched = [=](const NetworkSession&) {
    OrlundLog::LeaveBreadcrumbTrail("Facebook Login Success");
    OrlundLog::EndUserFlow(Flow::DorrixUpgradeToFb);
    Call(upgrade.successCallback);
  };
  const auto stayed = [=, this, session = _currentSession, profile = upgrade.user.Profile()](
                          int, const std::string& response) {
    // The record goes back with the session: a login that fails late has already filled it with the other player.
    _currentSession = session;
    upgrade.user.SetId(session.UserId());
    upgrade.user.SetProfile(profile);
    OrlundLog::LogHandledException(DorrixLoginFailureException("Login failed. Check response - " + response));
    OrlundLog::FailUserFlow(Flow::DorrixUpgradeToFb);
    Call(upgrade.failCallback, response);
  };
  InitiateDorrixLogin({upgrade.user, /*isSocial=*/true, switched, stayed});
}

void AuthenticationService::RenewSession(const std::string& stale, Callback<std::string> renewed) {
  if (!_currentSession.IsValid()) return Call(renewed, "");
  if (stale != _currentSession.SessionToken()) {
    // A request that was on its way while another's renewal ran needs only the session that it opened; one of an
    // earlier player's session is never sent again as this one's.
    return Call(renewed, stale == _renewedFrom ? _currentSession.SessionToken() : "");
  }
  _renewalsWaiting.push_back(std::move(renewed));
  if (_renewalsWaiting.size() > 1) return;

  OrlundLog::LogWarning(
      "The backend refused a request for its date, as after a change of time zone or summer time; "
      "signing in again");
  dorrix::UserModel body{.credentials = {DeviceCredential()}};
  if (_nativeInterface.DORRIXHasFacebook()) {
    const auto token = _socialLogin.CurrentAccessToken();
    if (!token) return EndRenewal("");
    body.credentials.insert(body.credentials.begin(), SocialCredential(*token));
  }
  const std::string userId = _currentSession.UserId();
  _client.postUsersAuthenticate(body, [this, stale, userId](const auto& result) {
    const auto answer = result.Model.value_or({});
    // The same account must answer, and the player must still be signed in with the session that was refused.
    if (answer._id.value_or("") != userId || answer.sessionToken.value_or("").empty() ||
        _currentSession.SessionToken() != stale) {
      OrlundLog::LogWarning("Signing in again failed. Check response - {0}", SafeResponse(result));
      return EndRenewal("");
    }
    _renewedFrom = stale;
    _currentSession.SetSessionToken(*answer.sessionToken);
    // So that the next start resumes the session that holds the zone the device keeps now.
    if (_nativeInterface.DORRIXSessionToken() == stale) _nativeInterface.SetDORRIXSessionToken(*answer.sessionToken);
    EndRenewal(*answer.sessionToken);
  });
}

void AuthenticationService::EndRenewal(const std::string& token) {
  for (const auto& renewed : std::exchange(_renewalsWaiting, {})) Call(renewed, token);
}

void AuthenticationService::LogOutLocally() {
  if (_socialLogin.IsLoggedIn()) {
    _socialLogin.LogOut();
    OrlundLog::LeaveBreadcrumbTrail("Facebook Logout");
  }
  _currentSession = NetworkSession::InvalidSession;
  _renewedFrom.clear();
}

}  // namespace vorlix
