/*
 * Pins down the texts and the debug record that the poker debug popup relies on, using the first
 * built-in scenario as its sample. A change to that scenario's cards, seats or name therefore
 * breaks these tests too.
 */
#include <gtest/gtest.h>

#include "debug/poker_debug/PokerDebugChoice.h"
#include "modules/poker/PokerMonoInstaller.h"

namespace vorlix {
namespace {

// Built once and handed out as const, so a test that needs other seats changes a copy.
const TestScenarioDTO& RoyalFlush() {
  static const TestScenarioDTO scenario = PokerMonoInstaller::BuiltInScenarios().scenarios.at(0);
  return scenario;
}

TEST(PokerDebugChoice, DescribesTheDealAndTheSeats) {
  EXPECT_EQ(PokerDebugChoice::CardsText(RoyalFlush()), "AH,KH,2S,3S,2C,3C,QH,JH,10H,9H,8H,");
  EXPECT_EQ(PokerDebugChoice::PlayersText(RoyalFlush()), "Player Seat:1 myself dealer\nPlayer Seat:3\nPlayer Seat:5\n");

  // In the built-in scenario seat 1 is both the player's and the dealer's. Moving them to seats 3
  // and 5 shows that each mark follows its own field.
  TestScenarioDTO apart = RoyalFlush();
  apart.my_seat = 3;
  apart.dealer_seat = 5;
  EXPECT_EQ(PokerDebugChoice::PlayersText(apart), "Player Seat:1\nPlayer Seat:3 myself\nPlayer Seat:5 dealer\n");
}

TEST(PokerDebugChoice, KeepsOnlyATimeOutAboveZero) {
  // The last case has eleven digits and does not fit a 32-bit int, so it must count as unset
  // rather than wrap round.
  const std::vector<std::pair<std::string, std::optional<int>>> cases{
      {"-1", std::nullopt},
      {"0", std::nullopt},
      {"30", 30},
      {" 45 ", 45},
      {"", std::nullopt},
      {"3.5", std::nullopt},
      {"ten", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(PokerDebugChoice::MakeRecord(RoyalFlush(), false, text).player_timeout, expected) << text;
  }
}

TEST(PokerDebugChoice, MakesAFreshRecordWithTheScenario) {
  // "-1" is the text that the popup puts into its time-out field at the start.
  const PokerMatchDebugDTO record = PokerDebugChoice::MakeRecord(RoyalFlush(), true, "-1");
  EXPECT_TRUE(record.control_bots);
  EXPECT_FALSE(record.number_fill_bots);
  ASSERT_TRUE(record.scenario);
  EXPECT_EQ(record.scenario->name, "Royal Flush");
  EXPECT_EQ(record.scenario->cards.size(), 11U);
}

}  // namespace
}  // namespace vorlix
