#include "sandbox/holdem/HandValue.h"

#include <array>
#include <bit>

namespace vorlix::sandbox::holdem {
namespace {

/// A set of ranks: bit 2 is the deuce and bit 14 the ace. Of two sets of one size, the larger number is the better.
using Ranks = unsigned;

constexpr int HandSize = 5;
/// The thirteen ranks, once the two unused bits are dropped.
constexpr int RankBits = 13;

Ranks Highest(Ranks ranks, int count) {
  while (std::popcount(ranks) > count) ranks &= ranks - 1;
  return ranks;
}

/// The top card of the best straight, if there is one. The ace also counts as the one.
Ranks StraightIn(Ranks ranks) {
  ranks |= (ranks >> Card::Ace & 1) << 1;
  return std::bit_floor(ranks & ranks << 1 & ranks << 2 & ranks << 3 & ranks << 4);
}

HandValue Value(Category category, Ranks leading, Ranks kickers = 0) {
  return {static_cast<int>(static_cast<unsigned>(category) << 2 * RankBits | leading >> 2 << RankBits | kickers >> 2)};
}

HandValue FlushValue(Ranks suited) {
  const Ranks top = StraightIn(suited);
  if (!top) return Value(Category::Flush, Highest(suited, HandSize));
  return Value(top == 1U << Card::Ace ? Category::RoyalFlush : Category::StraightFlush, top);
}

/// The ranks that are held at least once, twice, three and four times.
struct Multiples {
  Ranks any = 0;
  Ranks twice = 0;
  Ranks thrice = 0;
  Ranks fourTimes = 0;

  void Add(Ranks suit) {
    fourTimes |= thrice & suit;
    thrice |= twice & suit;
    twice |= any & suit;
    any |= suit;
  }
};

HandValue UnsuitedValue(const Multiples& held) {
  const auto withKickers = [&](Category category, Ranks leading, int kickers) {
    return Value(category, leading, Highest(held.any & ~leading, kickers));
  };
  if (held.fourTimes) return withKickers(Category::FourOfAKind, held.fourTimes, 1);
  const Ranks three = Highest(held.thrice, 1);
  const Ranks pairs = held.twice & ~three;
  if (three && pairs) return Value(Category::FullHouse, three, Highest(pairs, 1));
  if (const Ranks top = StraightIn(held.any)) return Value(Category::Straight, top);
  if (three) return withKickers(Category::ThreeOfAKind, three, 2);
  if (std::popcount(pairs) > 1) return withKickers(Category::TwoPairs, Highest(pairs, 2), 1);
  if (pairs) return withKickers(Category::Pair, pairs, 3);
  return withKickers(Category::HighCard, 0, HandSize);
}

}  // namespace

HandValue HandValue::Of(std::span<const Card> cards, std::span<const Card> more) {
  std::array<Ranks, Card::SuitCount> suits{};
  for (const auto pile : {cards, more}) {
    for (const Card& card : pile) suits[card.Suit] |= 1U << card.Rank;
  }
  Multiples held;
  for (const Ranks suit : suits) {
    // Seven cards with a flush among them leave too few for a full house or four of a kind.
    if (std::popcount(suit) >= HandSize) return FlushValue(suit);
    held.Add(suit);
  }
  return UnsuitedValue(held);
}

Category HandValue::Kind() const {
  return static_cast<Category>(Score >> 2 * RankBits);
}

std::string_view HandValue::Name() const {
  static constexpr std::array Names{"High Card", "Pair",       "Two Pairs",   "3 of a Kind",    "Straight",
                                    "Flush",     "Full House", "4 of a Kind", "Straight Flush", "Royal Flush"};
  return Names.at(static_cast<std::size_t>(Kind()));
}

Cards BestFive(const Cards& hole, const Cards& board) {
  const HandValue best = HandValue::Of(hole, board);
  Cards cards = hole;
  cards.insert(cards.end(), board.begin(), board.end());
  for (std::size_t index = 0; cards.size() > HandSize;) {
    Cards fewer = cards;
    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(index));
    if (HandValue::Of(fewer) == best) {
      cards = std::move(fewer);
    } else {
      ++index;
    }
  }
  return cards;
}

}  // namespace vorlix::sandbox::holdem
