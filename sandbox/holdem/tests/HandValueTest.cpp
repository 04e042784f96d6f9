/*
 * Checks hand values in three ways: by counting every five-card hand, by a ladder of hands that
 * must rise strictly, and by random seven-card deals. The last test builds on five-card values,
 * taking the best of them as the truth.
 */
#include <gmock/gmock.h>

#include <unordered_set>

#include "sandbox/holdem/HandValue.h"

namespace vorlix::sandbox::holdem {
namespace {

TEST(HandValue, YieldsTheKnownCountsOverAllFiveCardHands) {
  const Deck deck;
  const Card* const end = deck.All().data() + deck.All().size();
  std::array<int, 10> counts{};
  std::unordered_set<int> scores;
  int previous = 0;
  Card hand[5];
  // Each level picks one card and passes on next + 1, so every hand comes up once, in deck order:
  // 2,598,960 in all, the sum of the counts expected below.
  const auto choose = [&](const auto& self, int chosen, const Card* next) -> void {
    if (chosen < 5) {
      for (; next != end; ++next) {
        hand[chosen] = *next;
        self(self, chosen + 1, next + 1);
      }
      return;
    }
    const HandValue value = HandValue::Of(hand);
    ++counts[static_cast<int>(value.Kind())];
    if (std::exchange(previous, value.Score) != value.Score) scores.insert(value.Score);
  };
  choose(choose, 0, deck.All().data());

  EXPECT_THAT(counts, testing::ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4));
  // Within a kind, hands of equal ranks must share a score, whatever their suits: the straights
  // and the straight flushes, royal included, give only 10 each.
  EXPECT_EQ(scores.size(), 7'462U);
}

TEST(HandValue, OrdersAndNamesHands) {
  // Neighbours of one kind set the deciding rank against the kickers: threes with 5 4 2 must still
  // beat twos with A K Q.
  const std::pair<const char*, const char*> ascending[] = {
      {"KH QS JC 10D 8H", "High Card"},  {"AH QS 4C 3D 2H", "High Card"},      {"2H 2S AC KD QH", "Pair"},
      {"3H 3S 5C 4D 2H", "Pair"},        {"KH KS QC QD AH", "Two Pairs"},      {"AH AS 2C 2D 3H", "Two Pairs"},
      {"2H 2S 2C 4D 3H", "3 of a Kind"}, {"AH 2S 3C 4D 5H", "Straight"},       {"2S 3C 4D 5H 6H", "Straight"},
      {"7H 5H 4H 3H 2H", "Flush"},       {"2H 2S 2C AD AH", "Full House"},     {"3H 3S 3C 2D 2H", "Full House"},
      {"2H 2S 2C 2D 3H", "4 of a Kind"}, {"AH 2H 3H 4H 5H", "Straight Flush"}, {"AS KS QS JS 10S", "Royal Flush"}};
  HandValue previous;
  for (const auto& [cards, name] : ascending) {
    const HandValue value = HandValue::Of(CardsNamed(cards));
    EXPECT_EQ(value.Name(), name);
    EXPECT_LT(std::exchange(previous, value), value) << cards;
  }
}

TEST(HandValue, SevenCardsAreWorthTheirBestFive) {
  SeededRandom random(1);
  Deck deck;
  for (int round = 0; round < 3000; ++round) {
    Cards seven;
    deck.Gather();
    deck.DealUpTo(7, seven, random);
    HandValue best;
    for (int first = 0; first < 7; ++first) {
      for (int second = 0; second < first; ++second) {
        Cards five = seven;
        five.erase(five.begin() + first);
        // The higher index goes first, so that the lower one still fits: 5 and 2 leave cards 0, 1,
        // 3, 4 and 6, one of 21 choices.
        five.erase(five.begin() + second);
        best = std::max(best, HandValue::Of(five));
      }
    }
    const Cards five = BestFive({seven.begin(), seven.begin() + 2}, {seven.begin() + 2, seven.end()});
    ASSERT_EQ(HandValue::Of(seven), best);
    // Seven cards returned whole would pass the value check too, so the size is checked by itself.
    ASSERT_EQ(five.size(), 5U);
    ASSERT_EQ(HandValue::Of(five), best);
  }
}

}  // namespace
}  // namespace vorlix::sandbox::holdem
