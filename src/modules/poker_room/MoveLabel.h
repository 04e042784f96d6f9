// What a seat's last move reads on the table: "FOLD", "CHECK", "CALL 400", "BET 400", "RAISE TO 1.2K", "ALL IN 9.9K";
// and at the hand's end what a winner took: "WON 400".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "modules/poker/MatchMessages.h"

namespace vorlix {

struct MoveLabel {
  enum class Kind { Fold, Check, Call, Bet, Raise, AllIn, Won };

  Kind What = Kind::Check;
  std::string Text;

  /// A fold, an all-in or a win stands until the hand is over; any other move goes with its street.
  bool StandsForTheHand() const { return What == Kind::Fold || What == Kind::AllIn || What == Kind::Won; }
  /// "fold", "check", "call", "bet", "raise", "allIn" or "won", for the look to colour it by.
  const char* KindName() const;

  /// The label of a seat's move, the own one or another's, as the snapshot tells the table. A bet whose unmatched part
  /// has gone back with this snapshot is told as it was made; once its street's bets are in the pot, an amount that
  /// the snapshot no longer tells is left out, and so is a bet or a raise. None for a seat that has not moved in this
  /// hand.
  static std::optional<MoveLabel> Of(const GameStateDTO& state, int seat);
  /// The label of a move on a street whose bets are still in front of the players. A raise on top of nothing is a bet.
  static std::optional<MoveLabel> Of(const PlayerActionDTO& move, std::int64_t stack, std::int64_t streetBet);
  /// What a seat took from the pots of the hand.
  static MoveLabel Won(std::int64_t chips);
};

}  // namespace vorlix
