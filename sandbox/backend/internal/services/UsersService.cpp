/*
 * Finds the user behind a credential, opens sessions and lets players change their profiles.
 * Authenticate resumes a session by its token, or has Identify look up the owner of a device or
 * social credential and create a player if there is none. Identify and Convert both finish with
 * Assign, which leaves the user with a single credential. Device ids, social ids and access tokens
 * are stored and compared only as digests. Profiles from the seed and from clients pass through
 * ReadAttributes, which rejects the keys that the backend writes itself.
 */
#include "sandbox/backend/internal/services/UsersService.h"

#include <fmt/format.h>

#include <ranges>
#include <set>

namespace vorlix::sandbox::backend {
namespace {

// These are the values that clients send and that the credentials table stores, so changing one
// would leave the existing rows unmatched.
constexpr std::string_view Device = "silent";
constexpr std::string_view Session = "session";
constexpr std::string_view Social = "facebook";

constexpr std::size_t MaxProfileSize = 16 << 10;
/// The backend keeps these itself.
constexpr std::array<std::string_view, 4> KeptAttributes{"stats", "progressions", "hasFacebook",
                                                         "earliestCreationDate"};
/// These are passed on to the other players at a table.
constexpr std::array TextAttributes{"nickname", "avatar", "avatarName", "avatarTheme", "fbPictureUrl"};

Json ReadAttributes(const Field& profile) {
  for (const std::string_view key : KeptAttributes) {
    // The key alone is enough for a refusal, even when its value is null.
    if (profile.Raw().contains(std::string(key))) profile[key].MustBe("left to the backend");
  }
  for (const char* const key : TextAttributes) {
    // Only attributes that are present are checked, so an update may send just a part of the
    // profile.
    if (profile[key].Exists() && !profile[key].Raw().is_string()) profile[key].MustBe("a text");
  }
  return profile.Raw();
}

}  // namespace

UsersService::Credential UsersService::Credential::Read(const Field& field) {
  const std::string type = field["type"].OneOf(std::array{Device, Session, Social});
  if (type == Device) return {type, field["silentId"].Text()};
  if (type == Session) return {type, field["sessionToken"].Text()};
  // There is no social network to ask about the token, so an account is trusted on its first use: from then on only the
  // token that linked it leads to it.
  return {type, field["facebookId"].Text(), field["accessToken"].Text()};
}

UsersService::UsersService(const Field& newPlayer, Database& database, Profiles& profiles, Sessions& sessions,
                           Wallets& wallets, NewAccounts& newAccounts, const IClock& clock, IRandom& random)
    : _nicknames(newPlayer["nicknames"].Each(&Field::Text, 1)),
      _startingProfile(ReadAttributes(newPlayer["profile"])),
      _startingFunds(Funds::ReadByType(newPlayer["balances"])),
      _database(database),
      _profiles(profiles),
      _sessions(sessions),
      _wallets(wallets),
      _newAccounts(newAccounts),
      _clock(clock),
      _random(random) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS credentials (
                        user_id TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE,
                        type TEXT NOT NULL,
                        digest TEXT NOT NULL,
                        UNIQUE (type, digest)))");
  // A store from before social accounts kept their tokens: each gains its token at its next use.
  if (_database.Select("SELECT 1 FROM pragma_table_info('credentials') WHERE name = 'token_digest'").empty()) {
    // A table that was created just above takes this path too. The column comes last in either
    // case, which is where Assign's unnamed values put the token's digest.
    _database.Define("ALTER TABLE credentials ADD COLUMN token_digest TEXT");
  }
}

std::vector<Route> UsersService::Routes() {
  return {
      {"POST", "/users/authenticate", Mode::App, 4_KiB, std::bind_front(&UsersService::Authenticate, this)},
      {"POST", "/users/{user}/convert", Mode::User, 4_KiB, std::bind_front(&UsersService::Convert, this)},
      {"POST", "/users/logout", Mode::User, 4_KiB, std::bind_front(&UsersService::Logout, this)},
      {"POST", "/users/update/{user}", Mode::User, 32_KiB, std::bind_front(&UsersService::Update, this)},
      {"GET", "/users/search", Mode::User, NoBody, std::bind_front(&UsersService::Search, this)},
      {"DELETE", "/users/delete/{user}", Mode::Master, NoBody, std::bind_front(&UsersService::Delete, this)},
  };
}

Json UsersService::Authenticate(const ApiCall& call) {
  const auto credentials = call.Body()["credentials"].Each(Credential::Read, 1);
  const Credential& first = credentials.front();
  // Only the first credential decides this. A session token further down the list goes through
  // Identify, which finds no owner for it, as session credentials are never stored.
  const bool resumes = first.Type == Session;
  const std::string userId = resumes ? _sessions.RequireUser(first.Value) : Identify(credentials, call.Request.Peer);
  // A resumed session keeps its token, so that a client that misses this answer can still use the one it has, and its
  // zone, which only a sign-in with the account's credential chooses anew.
  if (resumes) _sessions.Renew(first.Value, userId);

  Json answer = Describe(userId);
  answer["sessionToken"] = resumes ? first.Value : _sessions.Open(userId, call.ClockOffset);
  return answer;
}

Json UsersService::Convert(const ApiCall& call) {
  call.RequireOwn(call.Path.at("user"));
  const Field field = call.Body()["credential"];
  // The type is checked before the credential is read, so neither a device nor a session can be
  // linked this way.
  field["type"].OneOf(std::array{Social});
  const Credential credential = Credential::Read(field);
  // An account without an owner counts as the caller's own and passes, and so does one already
  // linked to the caller. The check has to come before Assign, which would otherwise take the
  // credential away from the other user.
  if (OwnerOf(credential).value_or(call.UserId) != call.UserId) {
    throw Refusal(Status::Conflict, ErrorCode::SocialAccountInUse, "This social account belongs to another user");
  }
  // This replaces the credential the user had until now: a guest who links a social account is no
  // longer found by the device's id.
  Assign(credential, call.UserId);
  return Describe(call.UserId);
}

Json UsersService::Logout(const ApiCall& call) {
  _sessions.Close(call.SessionToken);
  return Json::object();
}

Json UsersService::Update(const ApiCall& call) {
  call.RequireOwn(call.Path.at("user"));
  // The size is measured after merging, since many small updates add up to a large profile. The
  // refusal thus comes after the change and counts on the failed request's changes being dropped.
  if (_profiles.Merge(call.UserId, ReadAttributes(call.Body()["profile"])).dump().size() > MaxProfileSize) {
    throw Refusal(Status::BadRequest, "The profile would grow too large");
  }
  return Describe(call.UserId);
}

Json UsersService::Search(const ApiCall& call) const {
  // The query has the form {"_id": {"$in": ["a", "b"]}}.
  const auto ids = Field::Parse(call.RequiredQuery("query"), "The query")["_id"]["$in"].Each(&Field::Text);
  Json users = Json::array();
  // Of a longer list, the first ids in their order are looked for; the game asks for the few players it shows.
  const std::set<std::string> distinct(ids.begin(), ids.end());
  for (const std::string& id : distinct | std::views::take(MaxSearched)) {
    // Unknown ids are skipped without an error but still count towards MaxSearched, so the answer
    // can be shorter than the list.
    if (!_profiles.Exists(id)) continue;
    // Callers see their own profile in full, and of others only the public part.
    users.push_back({{"_id", id}, {"profile", id == call.UserId ? _profiles.Get(id) : _profiles.GetPublic(id)}});
  }
  return users;
}

Json UsersService::Delete(const ApiCall& call) {
  // The user comes from the path and need not be the caller; the route's Master mode is what
  // restricts this.
  _sessions.CloseAllOf(call.Path.at("user"));
  _profiles.Delete(call.Path.at("user"));
  return Json::object();
}

std::string UsersService::Identify(const std::vector<Credential>& credentials, const std::string& machine) {
  std::optional<std::string> userId;
  for (const Credential& credential : credentials) {
    // The order of the list matters: the first credential with an owner wins, and the later ones
    // are not looked up. OwnerOf may also throw here, which ends the sign-in before a player is
    // created.
    if (!userId) userId = OwnerOf(credential);
  }
  if (!userId) userId = CreatePlayer(machine);
  // So a first social login takes over the guest of its device, with all that they have won.
  Assign(credentials.front(), *userId);
  return *userId;
}

std::optional<std::string> UsersService::OwnerOf(const Credential& credential) const {
  const auto row =
      _database.First("SELECT user_id, coalesce(token_digest, '') FROM credentials WHERE type = ? AND digest = ?",
                      {credential.Type, DigestOf(credential.Value)});
  if (!row) return std::nullopt;
  // An empty text stands for a row without a token digest, as devices have and older social rows
  // may; such a row accepts whatever token comes, and Assign then stores it.
  if (const std::string kept = row->Text(1); !kept.empty() && kept != DigestOf(credential.AccessToken)) {
    throw Refusal(Status::Forbidden, "This social account was linked with another access token");
  }
  return row->Text(0);
}

void UsersService::Assign(const Credential& credential, const std::string& userId) {
  const std::string token = credential.Type == Social ? DigestOf(credential.AccessToken) : "";
  // The replacement works on both unique keys: it removes the user's former credential and any
  // other row with the same type and digest. Callers therefore look up the owner first. The nullif
  // stores a missing token as NULL.
  _database.Run("INSERT OR REPLACE INTO credentials VALUES (?, ?, ?, nullif(?, ''))",
                {userId, credential.Type, DigestOf(credential.Value), token});
  _profiles.Merge(userId, {{"hasFacebook", credential.Type == Social}});
}

std::string UsersService::CreatePlayer(const std::string& machine) {
  // This comes first because it throws when the machine has used up its allowance, before anything
  // of the player exists.
  _newAccounts.Take(machine);
  std::string userId = NewId(_random);
  Json profile = _startingProfile;
  const std::string& name = _nicknames[_random.Range(0, static_cast<int>(_nicknames.size()))];
  // The number has two digits, from 10 to 99. It makes names vary but does not make them unique.
  profile["nickname"] = fmt::format("{}{}", name, _random.Range(10, 100));
  // The user has to exist before Identify assigns the credential, whose row refers to it.
  _profiles.Create(userId, _clock.UtcNow(), profile);

  for (const Funds& funds : _startingFunds) _wallets.Credit(userId, funds);
  // This waits until the starting funds are credited, so the record begins at the real opening
  // balance. The seed cannot supply it, as ReadAttributes refuses "stats".
  _profiles.Merge(userId, {{"stats", {{"highestChipBalance", _wallets.Balance(userId, Chip)}}}});
  return userId;
}

Json UsersService::Describe(const std::string& userId) const {
  return {{"_id", userId}, {"profile", _profiles.Get(userId)}};
}

}  // namespace vorlix::sandbox::backend
