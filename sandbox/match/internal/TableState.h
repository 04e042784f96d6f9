// What there is to know about a table: enough to describe it to any seat.
#pragma once

#include <algorithm>

#include "platform/runtime/Time.h"
#include "sandbox/holdem/Bot.h"
#include "sandbox/match/IAccounts.h"
#include "sandbox/match/internal/Connection.h"

namespace vorlix::sandbox::match {

using holdem::Chips;

struct Seat {
  int Number = 0;
  /// Names this one stay at the table.
  std::string SessionId;
  PlayerProfile Profile;
  std::optional<holdem::Bot> Bot;

  /// Without the chips that have been bet.
  Chips Stack = 0;
  /// Bought during a hand, which is played to its end without them.
  Chips PendingChips = 0;
  /// Has a part in the table's hand, if only as one who has folded.
  bool DealtIn = false;
  bool ShowsCards = false;
  std::optional<Seconds> SittingOutSince;
  /// The player's time ran out in this hand, which they play on.
  bool SitsOutNextDeal = false;
  int BankTime = 0;

  // The rest is about people.
  enum class Turn { None, Own, RanOut };
  /// The latest turn of this seat's player at this table.
  Turn LatestTurn = Turn::None;
  /// When the player sat down or came back, or last played a turn of their own here.
  Seconds SeenAt{};
  /// Sat down beside a person of another machine before showing that they play their turns: a turn of theirs that runs
  /// out folds, and the seat sits out from that hand, so that such a newcomer costs the others one turn at most.
  bool OnTrial = false;
  std::string PlayerKey;
  /// Where the player's latest connection came from.
  std::string Machine;
  /// The backend's record of the chips; empty for house chips.
  std::string StakeId;
  /// Null while the player is away.
  std::shared_ptr<Connection> Link;
  std::optional<Seconds> DroppedAt;
  /// The player has gone, but the seat still has something to win.
  bool Abandoned = false;
  bool GodView = false;
  /// The last step of the play that the player has been sent.
  std::int64_t ShownStep = 0;
};

struct TournamentState {
  int Level = 1;
  holdem::Blinds NextBlinds;
  /// Nothing on the last level.
  std::optional<Seconds> LevelEndsAt;
  int TimeExtension = 0;
};

struct TableState {
  std::string MatchId;
  TableFormat Format;
  holdem::Blinds Blinds;
  Chips BuyInMin = 0;
  Chips BuyInMax = 0;
  std::optional<TournamentState> Tournament;

  std::map<int, Seat> Seats;
  /// Stays after its end until the next deal is due; absent while the table waits for players.
  std::optional<holdem::Hand> Hand;
  int HandsDealt = 0;
  /// Counts the steps of all hands.
  std::int64_t Step = 0;
  Seconds TurnEndsAt{};
  int ExtraTime = 0;

  bool HandIsRunning() const { return Hand && !Hand->IsOver(); }
  int ActiveSeat() const { return Hand ? Hand->ActiveSeat() : 0; }
  /// Null when the seat was not dealt in.
  const holdem::Player* PlayerOn(const Seat& seat) const {
    return seat.DealtIn ? &Hand->PlayerAt(seat.Number) : nullptr;
  }
  /// Dealt in and not folded, also once the hand is over.
  bool IsPlaying(const Seat& seat) const { return seat.DealtIn && !PlayerOn(seat)->Folded; }
  bool HasLiveHand(const Seat& seat) const { return HandIsRunning() && IsPlaying(seat); }
  int BotCount() const {
    return static_cast<int>(
        std::ranges::count_if(Seats, [](const auto& entry) { return entry.second.Bot.has_value(); }));
  }
};

}  // namespace vorlix::sandbox::match
