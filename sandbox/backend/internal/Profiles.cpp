#include "sandbox/backend/internal/Profiles.h"

#include <array>

#include "sandbox/backend/internal/core/Wire.h"

namespace vorlix::sandbox::backend {
namespace {

constexpr std::array PublicAttributes{"nickname",    "avatar",       "avatarName",           "avatarTheme",
                                      "hasFacebook", "fbPictureUrl", "earliestCreationDate", "progressions",
                                      "stats"};

constexpr std::array CountedStats{"bestWinningHandValue", "handsPlayedTotal", "handsWonTotal",     "highestChipBalance",
                                  "largestPotWon",        "sngWins",          "tournamentWinnings"};

}  // namespace

Profiles::Profiles(Database& database) : _database(database) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS users (
                        id TEXT PRIMARY KEY, created INTEGER NOT NULL, profile TEXT NOT NULL))");
}

void Profiles::Create(const std::string& userId, UtcTime created, const Json& attributes) {
  Json profile = AtLevel(1);
  profile["hasFacebook"] = false;
  profile["earliestCreationDate"] = IsoDate(created);
  profile["stats"]["bestWinningHand"] = "";
  for (const char* const stat : CountedStats) profile["stats"][stat] = 0;
  profile.merge_patch(attributes);
  _database.Run("INSERT OR REPLACE INTO users VALUES (?, ?, ?)", {userId, ToUnixMilliseconds(created), profile.dump()});
}

void Profiles::Delete(const std::string& userId) {
  _database.Run("DELETE FROM users WHERE id = ?", {userId});
}

bool Profiles::Exists(const std::string& userId) const {
  return _database.First("SELECT 1 FROM users WHERE id = ?", {userId}).has_value();
}

Json Profiles::Get(const std::string& userId) const {
  return Json::parse(Require(userId).Text(0));
}

Json Profiles::GetPublic(const std::string& userId) const {
  const Json profile = Get(userId);
  Json shown = Json::object();
  for (const char* const attribute : PublicAttributes) {
    if (profile.contains(attribute)) shown[attribute] = profile[attribute];
  }
  return shown;
}

UtcTime Profiles::Created(const std::string& userId) const {
  return FromUnixMilliseconds(Require(userId).Int(1));
}

Json Profiles::Merge(const std::string& userId, const Json& attributes) {
  Json profile = Get(userId);
  profile.merge_patch(attributes);
  _database.Run("UPDATE users SET profile = ? WHERE id = ?", {profile.dump(), userId});
  return profile;
}

Json Profiles::AtLevel(std::int64_t level) {
  return {{"progressions", {{MainProgression, std::to_string(level)}}}};
}

Row Profiles::Require(const std::string& userId) const {
  if (auto row = _database.First("SELECT profile, created FROM users WHERE id = ?", {userId})) return *row;
  throw Refusal(Status::NotFound, "There is no such user");
}

}  // namespace vorlix::sandbox::backend
