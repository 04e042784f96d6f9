// A computer player, who weighs its hand's chances against the price of staying in.
#pragma once

#include "sandbox/holdem/Hand.h"

namespace vorlix::sandbox::holdem {

/// All that a bot gets to know: what anybody in its seat could see.
struct SeatView {
  Cards Hole;
  Cards Board;
  int Opponents = 0;
  Chips Stack = 0;
  Chips Pot = 0;
  Chips BigBlind = 0;
  Options May;

  static SeatView OfActiveSeat(const Hand& hand);
};

struct Bot {
  /// How much it overrates its chances.
  double Optimism = 0;
  /// How often it bets a strong hand, rather than lying in wait.
  double Aggression = 0;
  /// How often it bets a weak hand when nobody else has.
  double Bluffing = 0;

  static Bot WithRandomStyle(IRandom& random);

  Move Decide(const SeatView& view, IRandom& random) const;
};

}  // namespace vorlix::sandbox::holdem
