// The player's session with the backend.
#pragma once

#include <optional>
#include <string>

namespace vorlix {

struct NetworkUser {
  std::string Id;
};

/// A value: the one without a user, which a default-constructed session is, stands for "not logged in".
class NetworkSession {
public:
  static const NetworkSession InvalidSession;

  NetworkSession() = default;
  /// Throws `std::invalid_argument` for an empty token.
  NetworkSession(NetworkUser loggedinUser, std::string sessionToken);

  /// Null for the invalid session.
  const NetworkUser* CurrentUser() const { return _user ? &*_user : nullptr; }
  /// Empty for the invalid session.
  std::string UserId() const { return _user ? _user->Id : ""; }
  const std::string& SessionToken() const { return _sessionToken; }
  void SetSessionToken(std::string token) { _sessionToken = std::move(token); }
  bool IsValid() const { return _user.has_value(); }

private:
  std::optional<NetworkUser> _user;
  std::string _sessionToken;
};

}  // namespace vorlix
