// Runs logins, upgrades and logouts for the player, and keeps the login state on the device.
#pragma once

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"

namespace vorlix {

class DORRIXTools;
class IBalanceService;
class IImageLoadingService;
class ILegalService;
class INativeInterface;
class IPopupService;
class IScreenManager;
class SignalBus;

class UserService final : public IUserService {
public:
  /// The backend's refusal of a new account when the device has made as many as it may for now.
  static constexpr int TooManyNewAccounts = 200050;
  static constexpr const char* TooManyNewAccountsText = "Too many new accounts from this device. Try again later.";

  struct LogoutPopupTexts {
    std::string AutoLogoutTitle = "Logged out";
    std::string AutoLogoutMessage = "We couldn't load your account. Please log in again.";
    std::string ExpiredLogoutTitle = "Session expired";
    std::string ExpiredLogoutMessage = "Your session has ended. Please log in again.";
  };

  UserService(LogoutPopupTexts texts, IUserModel& userModel, IAuthenticationService& authentication,
              ILegalService& legal, IScreenManager& screens, IPopupService& popups, INativeInterface& nativeInterface,
              IBalanceService& balances, IImageLoadingService& images, SignalBus& bus, DORRIXTools& tools);

  IUserModel& UserModel() const override { return _userModel; }
  void AttemptAutoLogin() override;
  void LoginAsGuest() override;
  void LoginAsFb() override;
  void Logout(bool autoLogOut, std::optional<std::string> popupTitle = {}, std::optional<std::string> popupMessage = {},
              Action onComplete = {}) override;
  void LinkGuestToFacebook() override;
  void ConvertGuestToFacebook() override;

private:
  /// How one kind of upgrade is done, and how its failure is told.
  struct UpgradeKind {
    void (IAuthenticationService::*operation)(IUserModel&, Action, IAuthenticationService::FailCallback, Action);
    const char* logText;
    const char* title;
    const char* message;
  };

  bool IsFirstLegacyLogin(bool usingFb) const;
  void BeginLogin();
  void OnLoginSuccess();
  /// `code` is the backend's error code, if it gave one.
  void OnLoginFailure(std::string_view loginName, int code, const std::string& response);
  void FinishLogin();
  void FinishAsFailed(std::string error);
  void StoreLoginState(bool isGuest);
  void LoadPicture(Action then);

  void Upgrade(const UpgradeKind& kind);
  void OnUpgraded();
  void FinishLogout(bool clearCredentials);

  LogoutPopupTexts _logoutPopupTexts;
  IUserModel& _userModel;
  IAuthenticationService& _authentication;
  ILegalService& _legal;
  IScreenManager& _screens;
  IPopupService& _popups;
  INativeInterface& _nativeInterface;
  IBalanceService& _balances;
  IImageLoadingService& _images;
  SignalBus& _bus;

  bool _autoLoggedOut = false;
  bool _isLoggingIn = false;
  /// One entry for each caller that waits for the running logout; empty while none runs.
  std::vector<Action> _logoutWaiters;
  Subscription _sessionLost;
  Lifetime _lifetime;
};

}  // namespace vorlix
