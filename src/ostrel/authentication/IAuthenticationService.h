// The low layer of login: it owns the backend session and shows the player nothing.
#pragma once

#include <vector>

#include "ostrel/authentication/NetworkSession.h"
#include "ostrel/authentication/User.h"

namespace vorlix {

/// Every callback may be absent.
class IAuthenticationService {
public:
  using SessionCallback = Callback<const NetworkSession&>;
  /// The backend's error code (-1 when the failure is not the backend's) and its answer.
  using LoginErrorCallback = Callback<int, const std::string&>;
  using FailCallback = Callback<const std::string&>;

  virtual ~IAuthenticationService() = default;

  virtual const NetworkSession& CurrentSession() const = 0;
  bool HasValidSession() const { return CurrentSession().IsValid(); }

  virtual void LoginAsGuestAsync(IUserModel& localUser, SessionCallback callback, LoginErrorCallback errorCallback) = 0;
  virtual void LoginWithFB(IUserModel& localUser, SessionCallback callback, LoginErrorCallback errorCallback,
                           Action cancelCallback) = 0;

  /// Linking adds a social credential to the guest's, converting replaces it. When the social account already belongs
  /// to a player, both log in as that player.
  virtual void LinkGuestToFB(IUserModel& localUser, Action successCallback, FailCallback failCallback,
                             Action cancelCallback) = 0;
  virtual void ConvertGuestToFB(IUserModel& localUser, Action successCallback, FailCallback failCallback,
                                Action cancelCallback) = 0;

  virtual void Logout(bool invalidateDorrixSession, Action callback) = 0;
  virtual void DeleteUser(const std::string& userId, Action callback, Action errorCallback) = 0;
  /// `profile` is an object of the attributes to change; the local user gets the whole profile back.
  virtual void UpdateProfile(IUserModel& localUser, const Json& profile, Action callback, Action errorCallback) = 0;

  /// Other players' records, each a new T.
  template <std::derived_from<IUser> T>
  void GetUserProfiles(const std::vector<std::string>& ids, Callback<std::vector<std::shared_ptr<T>>> callback,
                       Action errorCallback) {
    const auto users = std::make_shared<std::vector<std::shared_ptr<T>>>();
    FetchUserProfiles(
        ids, [users]() -> IUser& { return *users->emplace_back(std::make_shared<T>()); },
        [users, callback = std::move(callback)] { Call(callback, std::move(*users)); }, std::move(errorCallback));
  }

protected:
  /// Fills one record from `addUser` for each player found, then calls back.
  virtual void FetchUserProfiles(const std::vector<std::string>& ids, std::function<IUser&()> addUser, Action callback,
                                 Action errorCallback) = 0;
};

}  // namespace vorlix
