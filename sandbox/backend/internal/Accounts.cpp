/*
 * Moves chips between wallets and table stakes and keeps players' statistics, all in one store. A
 * buy-in turns wallet chips into a row of `stakes`, each recorded hand writes the row's new
 * amount, and a cash-out deletes the row and credits the wallet. Rows still present at
 * construction go back to their owners. Buy-in, hand and cash-out each open a `Transaction`, so
 * their caller must not already hold one.
 */
#include "sandbox/backend/internal/Accounts.h"

namespace vorlix::sandbox::backend {
namespace {

// The counter must already hold a number: a member that `operator[]` has just made is null, and
// `get` throws on it. `Profiles::Create` starts the counted statistics at 0.
void Add(Json& counter, std::int64_t amount) {
  counter = counter.get<std::int64_t>() + amount;
}

void CountHand(Json& stats, const PlayedHand& hand) {
  Add(stats["handsPlayedTotal"], 1);
  Add(stats["handsWonTotal"], hand.Won > 0 ? 1 : 0);
  if (stats["largestPotWon"] < hand.Won) stats["largestPotWon"] = hand.Won;
  if (stats["bestWinningHandValue"] < hand.WinningHandValue) {
    stats["bestWinningHandValue"] = hand.WinningHandValue;
    stats["bestWinningHand"] = hand.WinningHand;
  }
}

PlayerStats ReadStats(const Json& stats) {
  return {.BestWinningHand = stats.at("bestWinningHand"),
          .HandsPlayedTotal = stats.at("handsPlayedTotal"),
          .HandsWonTotal = stats.at("handsWonTotal"),
          .HighestChipBalance = stats.at("highestChipBalance"),
          .LargestPotWon = stats.at("largestPotWon"),
          .SngWins = stats.at("sngWins"),
          .TournamentWinnings = stats.at("tournamentWinnings")};
}

}  // namespace

Accounts::Accounts(Database& database, const PokerService& poker, const Sessions& sessions, Profiles& profiles,
                   Wallets& wallets)
    : _database(database), _poker(poker), _sessions(sessions), _profiles(profiles), _wallets(wallets) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS stakes (
                        id TEXT PRIMARY KEY,
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        chips INTEGER NOT NULL);
                      CREATE TABLE IF NOT EXISTS returned_stakes (
                        user_id TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE,
                        chips INTEGER NOT NULL))");
  Transaction transaction(_database);
  // `Select` runs the DELETE to its end before the loop writes anything. Two open seats of 300 and
  // 450 give their owner two credits and add 750 to one returned row.
  for (const Row& stake : _database.Select("DELETE FROM stakes RETURNING user_id, chips")) {
    _wallets.Credit(stake.Text(0), {Chip, stake.Int(1)});
    // Kept until the owner's game has read it, so that chips which came back unasked can be explained.
    _database.Run("INSERT INTO returned_stakes VALUES (?, ?) ON CONFLICT DO UPDATE SET chips = chips + excluded.chips",
                  {stake.Text(0), stake.Int(1)});
  }
  transaction.Commit();
}

std::vector<Route> Accounts::Routes() {
  return {{"POST", "/poker/v1/stakes/returned/claim", Mode::User, 4_KiB,
           std::bind_front(&Accounts::ClaimReturnedStakes, this)}};
}

Json Accounts::ClaimReturnedStakes(const ApiCall& call) {
  // The chips were credited at construction, so this moves none; with the row gone, a second claim
  // gives 0.
  const auto returned = _database.First("DELETE FROM returned_stakes WHERE user_id = ? RETURNING chips", {call.UserId});
  return {{"chips", returned ? returned->Int(0) : 0}};
}

std::optional<BackendSession> Accounts::FindSession(const std::string& sessionToken) {
  const auto userId = _sessions.FindUser(sessionToken);
  // The digest stands for the session from here on, and `IsSessionLive` takes it in place of the
  // token.
  return userId ? std::optional(BackendSession{*userId, DigestOf(sessionToken)}) : std::nullopt;
}

std::optional<PlayerProfile> Accounts::FindProfile(const std::string& userId) {
  if (!_profiles.Exists(userId)) return std::nullopt;
  const Json profile = _profiles.Get(userId);
  return PlayerProfile{.UserId = userId,
                       .Nickname = profile.value("nickname", ""),
                       .Avatar = profile.value("avatar", ""),
                       .AvatarName = profile.value("avatarName", ""),
                       .AvatarTheme = profile.value("avatarTheme", ""),
                       .PictureUrl = profile.value("fbPictureUrl", ""),
                       .HasFacebook = profile.at("hasFacebook"),
                       .CreationDate = profile.at("earliestCreationDate"),
                       .Level = std::stoi(profile.at("progressions").at(MainProgression).get<std::string>()),
                       .Stats = ReadStats(profile.at("stats"))};
}

bool Accounts::BuyIn(const std::string& userId, const Stake& stake) {
  const Funds chips{Chip, stake.Chips};
  // A negative stake would pass `Covers` and raise the wallet when debited. An unknown user's
  // balance reads as 0, which covers a stake of 0, and the insert would then break the foreign
  // key.
  if (stake.Chips < 0 || !_profiles.Exists(userId) || !_wallets.Covers(userId, chips)) return false;
  Transaction transaction(_database);
  _wallets.Debit(userId, chips);
  // Buying in again under the same id adds to the stake: 500 and then 200 leave 700.
  _database.Run("INSERT INTO stakes VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET chips = chips + excluded.chips",
                {stake.Id, userId, stake.Chips});
  transaction.Commit();
  return true;
}

void Accounts::RecordHand(const std::vector<Stake>& stakes, const std::vector<PlayedHand>& players) {
  Transaction transaction(_database);
  // The amount replaces the old one: a stake of 500 that gained 120 arrives as 620.
  for (const Stake& stake : stakes) _database.Run("UPDATE stakes SET chips = ? WHERE id = ?", {stake.Chips, stake.Id});
  for (const PlayedHand& hand : players) ChangeStats(hand.UserId, [&](Json& stats) { CountHand(stats, hand); });
  transaction.Commit();
}

void Accounts::CashOut(const Stake& stake) {
  Transaction transaction(_database);
  // The row decides whether and to whom chips are paid, so a second cash-out of the same id pays
  // nothing. The amount comes from the argument.
  if (const auto owner = _database.First("DELETE FROM stakes WHERE id = ? RETURNING user_id", {stake.Id})) {
    _wallets.Credit(owner->Text(0), {Chip, stake.Chips});
  }
  transaction.Commit();
}

void Accounts::RecordSitAndGo(const std::string& userId, int position, std::int64_t prize) {
  ChangeStats(userId, [&](Json& stats) {
    Add(stats["sngWins"], position == 1 ? 1 : 0);
    Add(stats["tournamentWinnings"], prize);
  });
}

// Opens no transaction, so that `RecordHand` can call it inside its own. A user without a profile
// is skipped.
void Accounts::ChangeStats(const std::string& userId, const Callback<Json&>& change) {
  if (!_profiles.Exists(userId)) return;
  Json stats = _profiles.Get(userId).at("stats");
  change(stats);
  _profiles.Merge(userId, {{"stats", stats}});
}

}  // namespace vorlix::sandbox::backend
