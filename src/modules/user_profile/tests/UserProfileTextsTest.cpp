// The profile's texts: the best hand laid out as a player reads it.
#include <gtest/gtest.h>

#include "modules/user_profile/UserProfileParams.h"

namespace vorlix {
namespace {

// Joins the cards with single spaces, so that a whole hand compares as one string. The last space
// is dropped only when there is a card, since `pop_back` on an empty string is undefined.
std::string Spelled(std::string_view bestHand) {
  std::string cards;
  for (const CardDTO& card : UserProfileTexts::BestHandCards(bestHand)) cards += card.rank + card.suit + " ";
  if (!cards.empty()) cards.pop_back();
  return cards;
}

TEST(UserProfileTextsTest, TheBestHandShowsItsSetsBeforeItsKickers) {
  // A rank stored as T reads as 10. In the straight 5-4-3-2-A the ace counts low and so goes last,
  // while in the ace-high straight it stays first.
  for (const auto& [stored, shown] :
       std::vector<std::pair<std::string_view, std::string_view>>{{"AC TH 7H 7S 7C", "7H 7S 7C AC 10H"},
                                                                  {"KS KD 9C 9H 2D", "KS KD 9C 9H 2D"},
                                                                  {"QH 9S 9D 9C QD", "9S 9D 9C QH QD"},
                                                                  {"AH 5C 4D 3S 2H", "5C 4D 3S 2H AH"},
                                                                  {"AS KS QS JS TS", "AS KS QS JS 10S"},
                                                                  {"KH 8S 8D 5C 2H", "8S 8D KH 5C 2H"},
                                                                  {"", ""}}) {
    EXPECT_EQ(Spelled(stored), shown) << stored;
  }
}

}  // namespace
}  // namespace vorlix
