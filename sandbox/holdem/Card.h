// Playing cards, and the deck that deals them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Random.h"

namespace vorlix::sandbox::holdem {

struct Card {
  static constexpr int Ace = 14;
  static constexpr int SuitCount = 4;

  /// From 2 to `Ace`.
  int Rank = 0;
  int Suit = 0;

  /// "2" to "10", "J", "Q", "K" or "A".
  std::string_view RankName() const;
  /// "H", "S", "C" or "D".
  std::string_view SuitName() const;
  /// The two together, as in "10H".
  std::string Name() const;
  static std::optional<Card> Named(std::string_view name);

  bool operator==(const Card&) const = default;
};

using Cards = std::vector<Card>;

/// Reads names with blanks between them, as in "AH 10S". Throws on one that is no card.
Cards CardsNamed(std::string_view names);

class Deck {
public:
  /// All 52 cards in order, but for those named.
  explicit Deck(std::span<const Card> without = {});

  const Cards& All() const { return _cards; }
  /// Adds cards picked at random until the pile has that many.
  void DealUpTo(std::size_t size, Cards& pile, IRandom& random);
  /// Takes back every card dealt.
  void Gather() { _dealt = 0; }

private:
  Cards _cards;
  std::size_t _dealt = 0;
};

}  // namespace vorlix::sandbox::holdem
