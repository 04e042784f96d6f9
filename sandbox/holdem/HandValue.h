// How good a poker hand is.
#pragma once

#include <compare>

#include "sandbox/holdem/Card.h"

namespace vorlix::sandbox::holdem {

enum class Category {
  HighCard,
  Pair,
  TwoPairs,
  ThreeOfAKind,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
  RoyalFlush
};

struct HandValue {
  /// The better of two hands has the higher score, and hands that tie have the same.
  int Score = 0;

  /// The value of the best hand in up to seven cards, which come in two piles for the caller's convenience.
  static HandValue Of(std::span<const Card> cards, std::span<const Card> more = {});

  Category Kind() const;
  std::string_view Name() const;

  auto operator<=>(const HandValue&) const = default;
};

/// The five cards that make the best hand. Of equal cards it prefers the board's.
Cards BestFive(const Cards& hole, const Cards& board);

}  // namespace vorlix::sandbox::holdem
