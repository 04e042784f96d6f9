// Signing in and out, social accounts, and profiles.
#pragma once

#include "sandbox/backend/internal/NewAccounts.h"
#include "sandbox/backend/internal/Profiles.h"
#include "sandbox/backend/internal/Sessions.h"
#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/core/Route.h"

namespace vorlix::sandbox::backend {

class UsersService {
public:
  UsersService(const Field& newPlayer, Database& database, Profiles& profiles, Sessions& sessions, Wallets& wallets,
               NewAccounts& newAccounts, const IClock& clock, IRandom& random);

  std::vector<Route> Routes();

  /// The most ids that one search looks for, whatever its query lists.
  static constexpr std::size_t MaxSearched = 100;

private:
  struct Credential {
    std::string Type;
    /// A device's id, a social user's id or a session's token.
    std::string Value;
    /// A social user's only.
    std::string AccessToken;

    static Credential Read(const Field& field);
  };

  Json Authenticate(const ApiCall& call);
  Json Convert(const ApiCall& call);
  Json Logout(const ApiCall& call);
  Json Update(const ApiCall& call);
  Json Search(const ApiCall& call) const;
  Json Delete(const ApiCall& call);

  /// The user of the first credential that is known, or a new one of the sending machine's.
  std::string Identify(const std::vector<Credential>& credentials, const std::string& machine);
  /// Refuses a social user whose access token is not the one that first linked it.
  std::optional<std::string> OwnerOf(const Credential& credential) const;
  /// Makes this the one credential that leads to the user.
  void Assign(const Credential& credential, const std::string& userId);
  std::string CreatePlayer(const std::string& machine);
  Json Describe(const std::string& userId) const;

  std::vector<std::string> _nicknames;
  Json _startingProfile;
  std::vector<Funds> _startingFunds;
  Database& _database;
  Profiles& _profiles;
  Sessions& _sessions;
  Wallets& _wallets;
  NewAccounts& _newAccounts;
  const IClock& _clock;
  IRandom& _random;
};

}  // namespace vorlix::sandbox::backend
