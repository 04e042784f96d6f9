/*
 * Checks how the gigs page turns hands into text and numbers into hands. The page is driven
 * through its panel entry, the way a tester would use it.
 */
#include <gmock/gmock.h>

#include "debug/panel_pages/FeaturePages.h"

namespace vorlix {
namespace {

using Hand = GigsSROptions::HandName;

TEST(GigsSROptionsTest, NamesAHandAsTheChallengesDo) {
  // Underscores become spaces, and the words Three and Four become digits in the two "of a Kind"
  // hands.
  const std::pair<Hand, const char*> cases[] = {
      {Hand::None, "None"},
      {Hand::High_Card, "High Card"},
      {Hand::Two_Pairs, "Two Pairs"},
      {Hand::Three_of_a_Kind, "3 of a Kind"},
      {Hand::Full_House, "Full House"},
      {Hand::Four_of_a_Kind, "4 of a Kind"},
      {Hand::Royal_Flush, "Royal Flush"},
  };
  for (const auto& [hand, text] : cases) EXPECT_EQ(GigsSROptions::HandText(hand), text);
}

TEST(GigsSROptionsTest, TheHandChoiceOffersEveryHandAndIgnoresOneOutOfRange) {
  GigsSROptions page;
  const DebugEntry& choice = page.Entries().at(1);
  ASSERT_EQ(choice.Label, "Hand value");
  ASSERT_EQ(choice.Choices.size(), 11u);
  EXPECT_EQ(choice.Choices.back(), "Royal_Flush");
  // Royal_Flush has the value 10 and differs from the default Pair, so this shows that a write
  // takes effect. The 11 and -1 below lie just outside the range and must leave it unchanged.
  choice.Write(DebugValue(10.0));
  EXPECT_EQ(page.Hand, Hand::Royal_Flush);
  choice.Write(DebugValue(11.0));
  choice.Write(DebugValue(-1.0));
  EXPECT_EQ(page.Hand, Hand::Royal_Flush);
}

}  // namespace
}  // namespace vorlix
