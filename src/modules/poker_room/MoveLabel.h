// What a seat's last move reads on the table: "FOLD", "CHECK", "CALL 400", "BET 400", "RAISE TO 1.2K", "ALL IN 9.9K".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "modules/poker/MatchMessages.h"

namespace vorlix {

struct MoveLabel {
  enum class Kind { Fold, Check, Call, Bet, Raise, AllIn };

  Kind What = Kind::Check;
  std::string Text;

  /// A fold or an all-in stands until the hand is over; any other move goes with its street.
  bool StandsForTheHand() const { return What == Kind::Fold || What == Kind::AllIn; }
  /// "fold", "check", "call", "bet", "raise" or "allIn", for the look to colour it by.
  const char* KindName() const;

  /// The label of a seat's move as the snapshot in which it was made describes the seat. A raise on top of nothing is
  /// a bet. None for a seat that has not moved in this hand.
  static std::optional<MoveLabel> Of(const PlayerDTO& seat);
  /// The same for the own seat.
  static std::optional<MoveLabel> Of(const GameStateDTO& own);
  static std::optional<MoveLabel> Of(const PlayerActionDTO& move, std::int64_t stack, std::int64_t streetBet);
};

}  // namespace vorlix
