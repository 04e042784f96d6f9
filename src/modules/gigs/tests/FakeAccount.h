// A logged-in player without a backend: the session, and the user service's events.
#pragma once

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"

namespace vorlix {

// The session is a plain member that a test can change. Login, linking and logout do nothing and
// run none of their callbacks, so a test must not wait for them.
class FakeAuthentication final : public IAuthenticationService {
public:
  const NetworkSession& CurrentSession() const override { return session; }
  void LoginAsGuestAsync(IUserModel&, SessionCallback, LoginErrorCallback) override {}
  void LoginWithFB(IUserModel&, SessionCallback, LoginErrorCallback, Action) override {}
  void LinkGuestToFB(IUserModel&, Action, FailCallback, Action) override {}
  void ConvertGuestToFB(IUserModel&, Action, FailCallback, Action) override {}
  void Logout(bool, Action) override {}
  void DeleteUser(const std::string&, Action, Action) override {}
  // The profile is recorded before either callback runs and whatever the outcome, so `updates`
  // lists failed attempts too.
  void UpdateProfile(IUserModel&, const Json& profile, Action callback, Action errorCallback) override {
    updates.push_back(profile);
    Call(updateSucceeds ? callback : errorCallback);
  }

  NetworkSession session{{.Id = "me"}, "token"};
  std::vector<Json> updates;
  bool updateSucceeds = true;

protected:
  // Succeeds at once without calling the factory, so no user is ever created.
  void FetchUserProfiles(const std::vector<std::string>&, std::function<IUser&()>, Action callback, Action) override {
    Call(callback);
  }
};

class FakeUserService final : public IUserService {
public:
  explicit FakeUserService(IUser& user) : model(user) {}

  // The interface hands out a mutable model from a const method. The cast is valid as long as the
  // fake itself is not declared const.
  IUserModel& UserModel() const override { return const_cast<vorlix::UserModel&>(model); }
  void AttemptAutoLogin() override {}
  void LoginAsGuest() override {}
  void LoginAsFb() override {}
  void Logout(bool, std::optional<std::string>, std::optional<std::string>, Action) override {}
  void LinkGuestToFacebook() override {}
  void ConvertGuestToFacebook() override { ++conversions; }

  // The qualified name is needed because the method `UserModel` hides the type of that name inside
  // this class.
  vorlix::UserModel model;
  int conversions = 0;
};

}  // namespace vorlix
