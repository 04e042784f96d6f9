// Stand-ins for the account services, for scenes and checks that must run without the real login flow. No installer
// of the game binds them.
#pragma once

#include "dorrix/users/DorrixUsersClient.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/authentication/User.h"

namespace vorlix {

class DORRIXTools;
class DorrixUtil;

/// A guest login by device id straight against the users service; everything else is not there.
class AuthenticationServiceMock final : public IAuthenticationService {
public:
  AuthenticationServiceMock(const dorrix::DorrixContext& backend, DORRIXTools& tools, DorrixUtil& util);

  /// The session of the last login; without one, the invalid session.
  const NetworkSession& CurrentSession() const override { return _session; }
  /// `localUser` is not touched: the caller reads the session. A failure reaches `errorCallback`.
  void LoginAsGuestAsync(IUserModel& localUser, SessionCallback callback, LoginErrorCallback errorCallback) override;

  void LoginWithFB(IUserModel&, SessionCallback, LoginErrorCallback, Action) override { NotThere(); }
  void LinkGuestToFB(IUserModel&, Action, FailCallback, Action) override { NotThere(); }
  void ConvertGuestToFB(IUserModel&, Action, FailCallback, Action) override { NotThere(); }
  void Logout(bool, Action) override { NotThere(); }
  void DeleteUser(const std::string&, Action, Action) override { NotThere(); }
  void UpdateProfile(IUserModel&, const Json&, Action, Action) override { NotThere(); }

protected:
  void FetchUserProfiles(const std::vector<std::string>&, std::function<IUser&()>, Action, Action) override {
    NotThere();
  }

private:
  [[noreturn]] static void NotThere();

  dorrix::DorrixUsersClient _client;
  DORRIXTools& _tools;
  DorrixUtil& _util;
  NetworkSession _session;
};

/// A user that a caller sets and reads.
class UserModelMock final : public IUserModel {
public:
  IUser& User() const override { return *_user; }
  void SetUser(std::shared_ptr<IUser> user) { _user = std::move(user); }

private:
  std::shared_ptr<IUser> _user = std::make_shared<vorlix::User>();
};

/// A user service that does nothing, and whose events never come.
class UserServiceMock final : public IUserService {
public:
  IUserModel& UserModel() const override { return _model; }
  void AttemptAutoLogin() override {}
  void LoginAsGuest() override {}
  void LoginAsFb() override {}
  void Logout(bool, std::optional<std::string>, std::optional<std::string>, Action) override {}
  void LinkGuestToFacebook() override {}
  void ConvertGuestToFacebook() override {}

private:
  mutable UserModelMock _model;
};

}  // namespace vorlix
