// A session for services under test that only read it: a player who is logged in until a test says otherwise.
#pragma once

#include <utility>

#include "ostrel/authentication/IAuthenticationService.h"

namespace vorlix {

class FakeSession final : public IAuthenticationService {
public:
  explicit FakeSession(NetworkSession current = {{.Id = "me"}, "token"}) : session(std::move(current)) {}

  const NetworkSession& CurrentSession() const override { return loggedIn ? session : _signedOut; }
  void LoginAsGuestAsync(IUserModel&, SessionCallback, LoginErrorCallback) override {}
  void LoginWithFB(IUserModel&, SessionCallback, LoginErrorCallback, Action) override {}
  void LinkGuestToFB(IUserModel&, Action, FailCallback, Action) override {}
  void ConvertGuestToFB(IUserModel&, Action, FailCallback, Action) override {}
  void Logout(bool, Action) override {}
  void DeleteUser(const std::string&, Action, Action) override {}
  void UpdateProfile(IUserModel&, const Json&, Action, Action) override {}

  NetworkSession session;
  bool loggedIn = true;

protected:
  void FetchUserProfiles(const std::vector<std::string>&, std::function<IUser&()>, Action, Action) override {}

private:
  NetworkSession _signedOut;
};

}  // namespace vorlix
