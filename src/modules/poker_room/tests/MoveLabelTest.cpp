#include <gtest/gtest.h>

#include "modules/poker_room/MoveLabel.h"

namespace vorlix {
namespace {

TEST(MoveLabelTest, SaysWhatTheMoveWasAndForHowMuch) {
  const struct {
    std::int64_t Op, Amount, Stack, StreetBet;
    const char* Text;
    bool StandsForTheHand;
  } cases[] = {
      {OpCodes::Fold, 0, 900, 0, "FOLD", true},
      {OpCodes::Check, 0, 900, 0, "CHECK", false},
      {OpCodes::Call, 400, 900, 600, "CALL 400", false},
      {OpCodes::Raise, 400, 900, 400, "BET 400", false},
      {OpCodes::Raise, 600, 9'000, 1'200, "RAISE TO 1.2K", false},
      {OpCodes::Raise, 1'730, 0, 1'930, "ALL IN 1.93K", true},
      {OpCodes::Call, 250, 0, 450, "ALL IN 450", true},
  };
  for (const auto& c : cases) {
    const std::optional<MoveLabel> label = MoveLabel::Of(PlayerActionDTO{c.Op, c.Amount}, c.Stack, c.StreetBet);
    ASSERT_TRUE(label) << c.Text;
    EXPECT_EQ(label->Text, c.Text);
    EXPECT_EQ(label->StandsForTheHand(), c.StandsForTheHand) << c.Text;
  }
  EXPECT_FALSE(MoveLabel::Of(PlayerActionDTO{OpCodes::ChatMessage}, 900, 0));
  // A move that closed its street has its chips on the way to the pot.
  const PlayerDTO closing{
      .stack = 800, .current_bet = 0, .chips_to_pot = 300, .last_player_action = PlayerActionDTO{OpCodes::Raise, 100}};
  EXPECT_EQ(MoveLabel::Of(closing)->Text, "RAISE TO 300");
  EXPECT_FALSE(MoveLabel::Of(PlayerDTO{}));
}

}  // namespace
}  // namespace vorlix
