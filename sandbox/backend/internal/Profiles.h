// The users that the backend knows, each with a profile of free attributes. Deleting one deletes all that is theirs.
#pragma once

#include "platform/runtime/Json.h"
#include "platform/runtime/Time.h"
#include "sandbox/backend/internal/core/Database.h"

namespace vorlix::sandbox::backend {

/// The progression that is a player's level, and the path of the leaderboards.
inline constexpr const char* MainProgression = "global-vlx";

class Profiles {
public:
  explicit Profiles(Database& database);

  /// Makes a user at level 1 with blank statistics, and lays the attributes over that. A known user starts over.
  void Create(const std::string& userId, UtcTime created, const Json& attributes);
  void Delete(const std::string& userId);

  bool Exists(const std::string& userId) const;
  /// Refuses the request when the user is unknown.
  Json Get(const std::string& userId) const;
  /// What other players may see.
  Json GetPublic(const std::string& userId) const;
  /// What other players may see of a profile as it is stored, for those who read users with other rows.
  static Json PublicOf(const std::string& stored);
  UtcTime Created(const std::string& userId) const;

  /// Merges objects member by member; a null removes its attribute. Gives the whole profile.
  Json Merge(const std::string& userId, const Json& attributes);

  /// The attributes that say that a user has reached this level.
  static Json AtLevel(std::int64_t level);

private:
  Row Require(const std::string& userId) const;

  Database& _database;
};

}  // namespace vorlix::sandbox::backend
