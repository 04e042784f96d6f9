#include "sandbox/backend/internal/Profiles.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "sandbox/backend/internal/core/Wire.h"

namespace vorlix::sandbox::backend {
namespace {

constexpr std::array PublicAttributes{"nickname",    "avatar",       "avatarName",           "avatarTheme",
                                      "hasFacebook", "fbPictureUrl", "earliestCreationDate", "progressions",
                                      "stats"};

constexpr std::array CountedStats{"bestWinningHandValue", "handsPlayedTotal", "handsWonTotal",     "highestChipBalance",
                                  "largestPotWon",        "sngWins",          "tournamentWinnings"};

/// Below this many members, a patch finds each of its keys by a search through the object that it is laid over.
constexpr std::size_t SearchedMembers = 8;

/// Lays a patch over a document: a null removes its member, an object merges member by member, and any other value
/// takes the place of what was there. New members follow the old ones in the patch's order, as the library's own merge
/// leaves them; but that one finds each key by a search through the object's members and removes each member by moving
/// all that follow it, so that a patch of many members costs the square of them. This one finds keys in a sorted index
/// and removes members all at once, so that it costs the size of both times the log of their members.
void MergePatch(Json& target, const Json& patch) {
  if (!patch.is_object()) {
    target = patch;
    return;
  }
  if (!target.is_object()) target = Json::object();
  using Members = Json::object_t::Container;
  auto& members = static_cast<Members&>(target.get_ref<Json::object_t&>());
  // No member moves while the patch is laid, so the index may hold views of their keys.
  members.reserve(members.size() + patch.size());
  std::vector<bool> removed(members.size() + patch.size());
  bool removes = false;

  const bool indexed = patch.size() > SearchedMembers;
  std::map<std::string_view, std::size_t, std::less<>> places;
  if (indexed) {
    for (std::size_t place = 0; place < members.size(); ++place) places.emplace(members[place].first, place);
  }
  const auto find = [&](const std::string& key) -> std::optional<std::size_t> {
    if (indexed) {
      const auto found = places.find(key);
      return found == places.end() ? std::nullopt : std::optional(found->second);
    }
    for (std::size_t place = 0; place < members.size(); ++place) {
      if (!removed[place] && members[place].first == key) return place;
    }
    return std::nullopt;
  };

  for (const auto& [key, value] : patch.get_ref<const Json::object_t&>()) {
    std::optional<std::size_t> place = find(key);
    if (value.is_null()) {
      if (!place) continue;
      removed[*place] = true;
      removes = true;
      if (indexed) places.erase(key);
      continue;
    }
    if (!place) {
      members.emplace_back(key, nullptr);
      place = members.size() - 1;
      if (indexed) places.emplace(members.back().first, *place);
    }
    MergePatch(members[*place].second, value);
  }

  if (!removes) return;
  Members kept;
  kept.reserve(members.size());
  for (std::size_t place = 0; place < members.size(); ++place) {
    if (!removed[place]) kept.emplace_back(std::move(members[place]));
  }
  members = std::move(kept);
}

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
  MergePatch(profile, attributes);
  _database.Run("INSERT OR REPLACE INTO users VALUES (?, ?, ?)", {userId, ToUnixMilliseconds(created), profile.dump()});
}

void Profiles::Delete(const std::string& userId) {
  _database.Run("DELETE FROM users WHERE id = ?", {userId});
}

bool Profiles::Exists(const std::string& userId) const {
  return _database.First("SELECT 1 FROM users WHERE id = ?", {userId}).has_value();
}

Json Profiles::Get(const std::string& userId) const {
  // Its free attributes are the client's own, so it is read as what came from elsewhere.
  return ParseBoundedJson<Json>(Require(userId).Text(0));
}

Json Profiles::GetPublic(const std::string& userId) const {
  return PublicOf(Require(userId).Text(0));
}

Json Profiles::PublicOf(const std::string& stored) {
  const Json profile = ParseBoundedJson<Json>(stored);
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
  MergePatch(profile, attributes);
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
