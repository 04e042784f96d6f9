// What the match server needs of the backend: the tables on offer, who the players are, and their chips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"

namespace vorlix::sandbox {

/// What a ring table and a Sit-n-Go have in common.
struct TableFormat {
  std::string Id;
  int Players = 0;
  std::string SpeedMode;
  std::string BettingStructure;
  /// In seconds.
  int TurnTimeout = 0;
};

struct RingConfig {
  TableFormat Format;
  std::int64_t BigBlind = 0;
  std::int64_t BuyInMin = 0;
  std::int64_t BuyInMax = 0;
};

struct BlindLevel {
  std::int64_t SmallBlind = 0;
  std::int64_t BigBlind = 0;
  std::int64_t Ante = 0;
};

struct SitAndGoConfig {
  TableFormat Format;
  std::int64_t BuyIn = 0;
  std::int64_t InitialChips = 0;
  /// The length of a level and the full time bank, in seconds.
  int TimeToNextLevel = 0;
  int TimeExtension = 0;
  /// From the first level on; never empty.
  std::vector<BlindLevel> Levels;
  /// From the first place on.
  std::vector<std::int64_t> Prizes;
};

struct PlayerStats {
  std::string BestWinningHand;
  std::int64_t HandsPlayedTotal = 0;
  std::int64_t HandsWonTotal = 0;
  std::int64_t HighestChipBalance = 0;
  std::int64_t LargestPotWon = 0;
  std::int64_t SngWins = 0;
  std::int64_t TournamentWinnings = 0;
};

/// What the others at a table may know of a player.
struct PlayerProfile {
  std::string UserId;
  std::string Nickname;
  /// "avatar_01" to "avatar_12".
  std::string Avatar;
  std::string AvatarName;
  std::string AvatarTheme;
  std::string PictureUrl;
  bool HasFacebook = false;
  /// ISO 8601.
  std::string CreationDate;
  /// In the main progression.
  int Level = 1;
  PlayerStats Stats;
};

/// One player's part in a finished hand.
struct PlayedHand {
  std::string UserId;
  /// Their share of the pots; 0 when they won none.
  std::int64_t Won = 0;
  /// The five cards that won a showdown, as a profile shows them: "AS KS QS JS TS". Empty otherwise.
  std::string WinningHand;
  /// Higher is better; 0 without a winning hand.
  int WinningHandValue = 0;
};

/// A live backend session, as the match server may keep it: whose it is, and an id that opens nothing.
struct BackendSession {
  std::string UserId;
  std::string Id;
};

/// Chips that have left a player's balance for a seat. The id is the match server's, and is never used twice.
struct Stake {
  std::string Id;
  std::int64_t Chips = 0;
};

/// Every call is one transaction. A stake that is still open when the backend starts goes back to its owner's balance,
/// at its last recorded size, so that neither a stop nor a kill loses chips. Unknown stakes and users are ignored.
class IAccounts {
public:
  virtual ~IAccounts() = default;

  virtual std::vector<RingConfig> RingConfigs() = 0;
  virtual std::vector<SitAndGoConfig> SitAndGoConfigs() = 0;

  /// Nothing for an id that the backend does not know.
  virtual std::optional<PlayerProfile> FindProfile(const std::string& userId) = 0;
  /// The live session that the token opens; nothing for a token that is unknown, closed or expired.
  virtual std::optional<BackendSession> FindSession(const std::string& sessionToken) = 0;
  /// Whether the session with that `BackendSession::Id` is still live.
  virtual bool IsSessionLive(const std::string& sessionId) = 0;
  virtual std::int64_t ChipBalance(const std::string& userId) = 0;

  /// Moves chips from the balance into the stake, opening it if need be. False, with no change, when they are lacking.
  virtual bool BuyIn(const std::string& userId, const Stake& stake) = 0;
  /// Records the new sizes of a table's stakes, and adds the hand to its players' statistics.
  virtual void RecordHand(const std::vector<Stake>& stakes, const std::vector<PlayedHand>& players) = 0;
  /// Closes the stake and credits its owner with the chips named here: a stack, a refund, a prize or nothing.
  virtual void CashOut(const Stake& stake) = 0;
  /// For the statistics alone; the prize itself comes through `CashOut`.
  virtual void RecordSitAndGo(const std::string& userId, int position, std::int64_t prize) = 0;

  /// Raised once sessions have ended before their time, by a logout or a deleted account. Whatever is kept open for a
  /// session has to ask again whether it is live.
  Event<> SessionsEnded;
};

}  // namespace vorlix::sandbox
