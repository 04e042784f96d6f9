// Logs in to the backend's users service, and keeps the session.
#pragma once

#include "dorrix/users/DorrixUsersClient.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "platform/vendors/social_login/ISocialLogin.h"

namespace vorlix {

class DORRIXTools;
class DorrixUtil;
class IAppPausedProxy;
class IFeatureConfigFetchService;
class INativeInterface;
class INetworkDevicesService;

class AuthenticationService final : public IAuthenticationService {
public:
  static constexpr int FbAppIdIndex = 2;
  static constexpr int LinkFBUserInUseErrorCode = 200015;
  static constexpr int ConvertToFBUserInUseErrorCode = 200004;

  AuthenticationService(const dorrix::DorrixContext& backend, DORRIXTools& tools, DorrixUtil& util,
                        INativeInterface& nativeInterface, INetworkDevicesService& devices,
                        IFeatureConfigFetchService& featureConfigs, ISocialLogin& socialLogin,
                        IAppPausedProxy& appPaused);

  const NetworkSession& CurrentSession() const override { return _currentSession; }
  /// For testers: the current session goes on with this token, whatever the backend issued.
  void OverrideSessionToken(std::string token) { _currentSession.SetSessionToken(std::move(token)); }
  void LoginAsGuestAsync(IUserModel& localUser, SessionCallback callback, LoginErrorCallback errorCallback) override;
  void LoginWithFB(IUserModel& localUser, SessionCallback callback, LoginErrorCallback errorCallback,
                   Action cancelCallback) override;
  void LinkGuestToFB(IUserModel& localUser, Action successCallback, FailCallback failCallback,
                     Action cancelCallback) override;
  void ConvertGuestToFB(IUserModel& localUser, Action successCallback, FailCallback failCallback,
                        Action cancelCallback) override;
  void Logout(bool invalidateDorrixSession, Action callback) override;
  void DeleteUser(const std::string& userId, Action callback, Action errorCallback) override;
  void UpdateProfile(IUserModel& localUser, const Json& profile, Action callback, Action errorCallback) override;

private:
  using ProfileResult = dorrix::DorrixResult<dorrix::ProfileModel>;
  enum class UpgradeKind { Link, Convert };

  struct Login {
    IUser& user;
    bool isSocial;
    SessionCallback callback;
    LoginErrorCallback errorCallback;
  };

  struct Upgrade {
    IUser& user;
    UpgradeKind kind;
    Action successCallback;
    FailCallback failCallback;
  };

  void FetchUserProfiles(const std::vector<std::string>& ids, std::function<IUser&()> addUser, Action callback,
                         Action errorCallback) override;

  dorrix::UserModel CreateGuestUserModel() const;
  dorrix::UserModel CreateFacebookUserModel() const;
  /// The stored token as a credential, if a login of this kind stored it.
  std::optional<dorrix::CredentialModel> StoredSessionCredential(bool isSocial) const;
  dorrix::CredentialModel DeviceCredential() const;

  void InitiateDorrixLogin(const Login& login);
  void AcceptLogin(const Login& login, const dorrix::DorrixResult<dorrix::AuthenticatedModel>& result);
  void RefuseLogin(const Login& login, const dorrix::DorrixBaseResult& result);
  void InitiateFBLogin(Action onComplete, Action cancelCallback, FailCallback errorCallback);
  void AskForFBLogin(Action onComplete, Action cancelCallback, FailCallback errorCallback);

  void UpgradeGuest(const Upgrade& upgrade, Action cancelCallback);
  void PostUpgrade(const Upgrade& upgrade, const AccessToken& token);
  void LogInAsOwnerOfSocialAccount(const Upgrade& upgrade);
  void LogOutLocally();
  /// Signs in again with the account's own credential, never the session's token, so that the new session takes the
  /// zone the device's clock keeps now. Requests that ask while it runs wait for the same sign-in.
  void RenewSession(const std::string& stale, Callback<std::string> renewed);
  void EndRenewal(const std::string& token);

  dorrix::DorrixUsersClient _client;
  DORRIXTools& _tools;
  DorrixUtil& _util;
  INativeInterface& _nativeInterface;
  INetworkDevicesService& _devices;
  IFeatureConfigFetchService& _featureConfigs;
  ISocialLogin& _socialLogin;
  IAppPausedProxy& _appPaused;
  NetworkSession _currentSession;
  std::vector<Callback<std::string>> _renewalsWaiting;
  /// The token that the latest renewal replaced.
  std::string _renewedFrom;
  Subscription _renewals;
};

}  // namespace vorlix
