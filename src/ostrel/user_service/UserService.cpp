/*
 * Runs login, guest upgrade and logout as chains of callbacks. A login goes from BeginLogin to the
 * authentication service and, on success, through StoreLoginState and the picture download to
 * FinishLogin; a refused one ends in FinishAsFailed. Both outcomes go out as a signal on the bus
 * and as an event of the service. Overlapping logouts share one waiter list and end together in
 * FinishLogout. Two flags link the flows: _isLoggingIn turns a logout during a login into a failed
 * login, and _autoLoggedOut holds back a login from stored credentials after a lost session.
 */
#include "ostrel/user_service/UserService.h"

#include "ostrel/assets/IImageLoadingService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/legal/ILegalService.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "ostrel/signals/LoginSignals.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

UserService::UserService(LogoutPopupTexts texts, IUserModel& userModel, IAuthenticationService& authentication,
                         ILegalService& legal, IScreenManager& screens, IPopupService& popups,
                         INativeInterface& nativeInterface, IBalanceService& balances, IImageLoadingService& images,
                         SignalBus& bus, DORRIXTools& tools)
    : _logoutPopupTexts(std::move(texts)),
      _userModel(userModel),
      _authentication(authentication),
      _legal(legal),
      _screens(screens),
      _popups(popups),
      _nativeInterface(nativeInterface),
      _balances(balances),
      _images(images),
      _bus(bus) {
  _sessionLost = tools.AutoLogout.Subscribe([this] {
    // The answer that lost the session never reaches its caller, so a spinner that waited for it would cover the
    // dialog below, the only way on, for good.
    _screens.HideSpinner();
    Logout(/*autoLogOut=*/true, _logoutPopupTexts.ExpiredLogoutTitle, _logoutPopupTexts.ExpiredLogoutMessage);
  });
}

void UserService::AttemptAutoLogin() {
  OrlundLog::LeaveBreadcrumbTrail();
  const bool isGuest = _nativeInterface.GuestModeEnabled();
  // An automatic logout keeps the stored credentials, so without the _autoLoggedOut test the app
  // would log straight back in with them. A first legacy login does not depend on that flag.
  if ((!isGuest && !_autoLoggedOut && _nativeInterface.DORRIXHasFacebook()) || IsFirstLegacyLogin(/*usingFb=*/true)) {
    _bus.Fire(LoginBeginsSignal{.LoginType = "facebook", .AutoLogin = true});
    LoginAsFb();
  } else if ((isGuest && !_autoLoggedOut && !_nativeInterface.DORRIXSessionToken().empty()) ||
             IsFirstLegacyLogin(/*usingFb=*/false)) {
    _bus.Fire(LoginBeginsSignal{.LoginType = "guest", .AutoLogin = true});
    LoginAsGuest();
  } else {
    ManualLoginTriggered.Raise();
  }
}

bool UserService::IsFirstLegacyLogin(bool usingFb) const {
  // StoreLoginState saves the user id after a successful login, and from then on the stored state
  // decides instead.
  return _nativeInterface.IsLegacyUser(usingFb) && _nativeInterface.DORRIXUserId().empty();
}

void UserService::LoginAsGuest() {
  OrlundLog::LeaveBreadcrumbTrail();
  BeginLogin();
  _authentication.LoginAsGuestAsync(
      _userModel, [this](const NetworkSession&) { OnLoginSuccess(); },
      [this](int code, const std::string& response) { OnLoginFailure("Guest", code, response); });
}

void UserService::LoginAsFb() {
  OrlundLog::LeaveBreadcrumbTrail();
  BeginLogin();
  // Checked after BeginLogin, so that the LoginStarted already raised is answered by LoginFailed.
  if (_authentication.HasValidSession() && _userModel.User().HasFacebook()) {
    OrlundLog::LogWarning(
        "There is already a valid facebook network session. Please logout of the session before logging in again.");
    _popups.ShowMessageDialog("Login", "You're already logged in with Facebook. Please logout before trying again.");
    return FinishAsFailed("Already a valid facebook network session");
  }
  _authentication.LoginWithFB(
      _userModel, [this](const NetworkSession&) { OnLoginSuccess(); },
      [this](int code, const std::string& response) { OnLoginFailure("Facebook", code, response); },
      [this] { LoginCancelled.Raise(); });
}

void UserService::BeginLogin() {
  _isLoggingIn = true;
  LoginStarted.Raise();
}

void UserService::OnLoginSuccess() {
  // A login that worked lets stored credentials be used again by the next AttemptAutoLogin.
  _autoLoggedOut = false;
  OrlundLog::LeaveBreadcrumbTrail();
  const bool isGuest = !_userModel.User().HasFacebook();
  // Stored before the picture is fetched, so the session is kept whatever becomes of the download.
  StoreLoginState(isGuest);
  isGuest ? FinishLogin() : LoadPicture([this] { FinishLogin(); });
}

void UserService::OnLoginFailure(std::string_view loginName, int code, const std::string& response) {
  OrlundLog::LeaveBreadcrumbTrail();
  OrlundLog::LogError("Network login with {0} did not return a valid session. Login failed.", response);
  // Trying again at once would only be refused again: the backend lets each device make a few new accounts an hour.
  _popups.ShowMessageDialog("Login", code == TooManyNewAccounts
                                         ? TooManyNewAccountsText
                                         : fmt::format("{} login has failed. Try again.", loginName));
  FinishAsFailed("Network login did not return a valid session: " + response);
}

void UserService::FinishLogin() {
  // Cleared before anyone is told, so that a logout started by a subscriber counts as an ordinary
  // one and not as a failed login.
  _isLoggingIn = false;
  _bus.Fire<LoginSuccessSignal>();
  LoginFinished.Raise();
}

void UserService::FinishAsFailed(std::string error) {
  _isLoggingIn = false;
  _bus.Fire(LoginFailedSignal{std::move(error)});
  LoginFailed.Raise();
}

void UserService::StoreLoginState(bool isGuest) {
  // Call this only once the authentication service holds the new session, because the id and token
  // are read from it.
  const NetworkSession& session = _authentication.CurrentSession();
  _nativeInterface.SetDORRIXHasFacebook(_userModel.User().HasFacebook());
  _nativeInterface.SetDORRIXUserId(session.UserId());
  _nativeInterface.SetDORRIXSessionToken(session.SessionToken());
  _nativeInterface.SetGuestModeEnabled(isGuest);
}

void UserService::LoadPicture(Action then) {
  const std::string url = _userModel.User().PictureUrl();
  // Without a picture the next step runs at once, before this method returns; otherwise it waits
  // for the download.
  if (url.empty()) return then();
  const auto arrived = _lifetime.Guard([this, then = std::move(then)](Sprite picture) {
    _userModel.User().SetPicture(std::move(picture));
    then();
  });
  _images.DownloadImage(url, "userService", arrived, /*caching=*/false, /*cleanDownload=*/true);
}

void UserService::LinkGuestToFacebook() {
  OrlundLog::LeaveBreadcrumbTrail();
  Upgrade({&IAuthenticationService::LinkGuestToFB,
           "link facebook account to guest account failed. Error message was : ", "Link Facebook account",
           "We're experiencing problems linking your facebook account. Please try again later."});
}

void UserService::ConvertGuestToFacebook() {
  OrlundLog::LeaveBreadcrumbTrail();
  Upgrade({&IAuthenticationService::ConvertGuestToFB,
           "convert guest account to facebook failed. Error message was : ", "Convert to Facebook account",
           "We're experiencing problems converting your account to Facebook. Please try again later."});
}

void UserService::Upgrade(const UpgradeKind& kind) {
  _screens.ShowSpinner();
  _bus.Fire(LoginBeginsSignal{.LoginType = "facebook", .FbUpgrade = true});
  // The kind is copied, because the caller's temporary is gone by the time the service answers.
  const auto failed = [this, kind](const std::string& message) {
    _bus.Fire(LoginFailedSignal{message});
    OrlundLog::LogError(kind.logText + message);
    _screens.HideSpinner();
    _popups.ShowMessageDialog(kind.title, kind.message);
  };
  const auto cancelled = [this] {
    _screens.HideSpinner();
    LoginCancelled.Raise();
  };
  (_authentication.*kind.operation)(
      _userModel, [this] { OnUpgraded(); }, failed, cancelled);
}

void UserService::OnUpgraded() {
  _bus.Fire<LoginSuccessSignal>();
  // The account has just gained Facebook, so the next automatic login must take the Facebook
  // branch and not the guest one.
  StoreLoginState(/*isGuest=*/false);
  _balances.LoadBalanceAsync({}, _lifetime.Guard([this](std::int64_t balance) {
    if (balance < 0) return Logout(/*autoLogOut=*/true);
    // The spinner stays up until the balance and the picture are in, so listeners to the upgrade
    // signal find both loaded.
    LoadPicture([this] {
      _screens.HideSpinner();
      _bus.Fire<UserFBUpgradeSignal>();
      UpgradeFinished.Raise();
    });
  }));
}

void UserService::Logout(bool autoLogOut, std::optional<std::string> popupTitle,
                         std::optional<std::string> popupMessage, Action onComplete) {
  // Every request in flight reports the same lost session, some of them long after the first.
  if (autoLogOut && _logoutWaiters.empty() && !_authentication.HasValidSession()) return Call(onComplete);
  // Even an empty action is added, because the length of the list also tells whether a logout is
  // under way.
  _logoutWaiters.push_back(std::move(onComplete));
  // A later caller joins the logout that is running: its action will be called, but its mode and
  // popup texts are not used, and no second dialog opens.
  if (_logoutWaiters.size() > 1) return;

  _autoLoggedOut = autoLogOut;
  LogoutStarted.Raise();
  const auto logOut = _lifetime.Guard([=, this] {
    // A manual logout passes true for both flags, so the session is invalidated and the stored
    // credentials are cleared. An automatic one passes false for both.
    _authentication.Logout(/*invalidateDorrixSession=*/!autoLogOut,
                           [=, this] { FinishLogout(/*clearCredentials=*/!autoLogOut); });
  });
  // A manual logout goes ahead at once, while an automatic one waits for the dialog to be
  // answered. Until then its waiters stay in the list and further calls join them.
  if (!autoLogOut) return logOut();
  // A session reported lost by the tools brings its own expiry texts; a call without texts, as
  // after a negative balance, gets the general ones.
  _popups.ShowMessageDialog(popupTitle.value_or(_logoutPopupTexts.AutoLogoutTitle),
                            popupMessage.value_or(_logoutPopupTexts.AutoLogoutMessage), "OK", logOut);
}

void UserService::FinishLogout(bool clearCredentials) {
  // The list is emptied before anyone is told, so a subscriber or waiter that calls Logout again
  // starts a new logout instead of joining this one, and the loop below walks a list that cannot
  // change.
  const std::vector<Action> waiters = std::exchange(_logoutWaiters, {});
  IUser& user = _userModel.User();
  user.SetPicture({});
  user.ClearProfile();
  // After a lost session the id, the token and the accepted terms stay, and only the picture and
  // the profile are dropped.
  if (clearCredentials) {
    _legal.RemoveLocalOptInAndTerms();
    _nativeInterface.SetDORRIXSessionToken("");
    _nativeInterface.SetDORRIXUserId("");
    user.SetId("");
    _nativeInterface.SetDORRIXHasFacebook(false);
  }
  _popups.CloseAllModalScreens();
  // A session lost in the middle of its own login leaves the app on the login screen, where it cannot log out.
  if (_isLoggingIn) {
    FinishAsFailed("The session ended during the login");
  } else {
    _bus.Fire<UserLogOutSignal>();
  }
  LogoutFinished.Raise();
  // The waiters come last, when the user data is cleared and the signals are out.
  for (const Action& onComplete : waiters) Call(onComplete);
}

}  // namespace vorlix
