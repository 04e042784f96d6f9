/*
 * Checks the text that a poker move gets on the table, once from bare numbers and once from a
 * whole snapshot. The first test hands `MoveLabel::Of` the action, the stack left and the street's
 * bet. The second builds snapshots with `TableOf` and `SeatOf`, where chips may already have been
 * swept to the pot or handed back, so the label must be worked out from what is left.
 */
#include <gtest/gtest.h>

#include "modules/poker_room/MoveLabel.h"

namespace vorlix {
namespace {

TEST(MoveLabelTest, SaysWhatTheMoveWasAndForHowMuch) {
  const struct {
    // `Amount` is what the move added and `StreetBet` what the seat has in on the street after it.
    // A raise of 400 with 400 in is therefore a bet, while 600 on top of an earlier 600 reads as a
    // raise to 1.2K. A call names only what it added.
    std::int64_t Op, Amount, Stack, StreetBet;
    const char* Text;
    // True for a fold, an all-in and a win, and false for a move after which the seat can still
    // act.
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
    // An assertion rather than an expectation, since the next lines read through the optional.
    ASSERT_TRUE(label) << c.Text;
    EXPECT_EQ(label->Text, c.Text);
    EXPECT_EQ(label->StandsForTheHand(), c.StandsForTheHand) << c.Text;
  }
  EXPECT_FALSE(MoveLabel::Of(PlayerActionDTO{OpCodes::ChatMessage}, 900, 0));
  EXPECT_TRUE(MoveLabel::Won(400).StandsForTheHand());
  EXPECT_EQ(MoveLabel::Won(400).Text, "WON 400");
}

/// A snapshot seen from seat 1, with the others as given.
GameStateDTO TableOf(std::vector<PlayerDTO> others, bool ended = false) {
  return {.seat = 1, .players = std::move(others), .hand_has_ended = ended};
}

// `live` and `swept` have the same type, so swapping them compiles: `live` is the bet still before
// the seat, `swept` what has gone to the pot. Pass false for `playing` when the seat has folded.
PlayerDTO SeatOf(int seat, std::int64_t stack, std::int64_t live, std::int64_t swept,
                 std::optional<PlayerActionDTO> move, bool playing = true) {
  return {.seat = seat,
          .stack = stack,
          .current_bet = live,
          .chips_to_pot = swept,
          .playing = playing,
          .last_player_action = move};
}

TEST(MoveLabelTest, ABetWhoseUnmatchedPartWentBackIsToldAsItWasMade) {
  const PlayerActionDTO fold{OpCodes::Fold}, check{OpCodes::Check};
  const auto raise = [](std::int64_t amount) { return PlayerActionDTO{OpCodes::Raise, amount}; };
  const auto call = [](std::int64_t amount) { return PlayerActionDTO{OpCodes::Call, amount}; };
  const struct {
    // The stack of 4,000 and the swept 1,000 make up the 5,000 of the raise, which shows that it
    // was the whole stack. After the payout the stack holds winnings too, 6,000, and the label
    // expected is a plain bet.
    const char* Case;
    GameStateDTO State;
    std::optional<std::string> Text;
  } cases[] = {
      // Seat 2 shoves 5,000 into a street without bets, seat 3 calls all in for 1,000, and 4,000 go back.
      {"a shove as its street closes",
       TableOf({SeatOf(2, 4'000, 0, 1'000, raise(5'000)), SeatOf(3, 0, 0, 1'000, call(1'000))}), "ALL IN 5K"},
      {"a shove once the hand has paid out",
       TableOf({SeatOf(2, 6'000, 0, 1'000, raise(5'000)), SeatOf(3, 0, 0, 1'000, call(1'000), false)}, true), "BET 5K"},
      {"a shove on a street of the run-out",
       TableOf({SeatOf(2, 4'000, 0, 0, raise(5'000)), SeatOf(3, 0, 0, 0, call(1'000))}), std::nullopt},
      // Seat 2 raises the big blind of 10 to 100, and both blinds fold.
      {"an uncalled raise",
       TableOf(
           {SeatOf(2, 990, 0, 10, raise(90)), SeatOf(3, 995, 0, 5, fold, false), SeatOf(4, 990, 0, 10, fold, false)},
           true),
       "RAISE TO 100"},
      {"an uncalled bet that came back whole",
       TableOf({SeatOf(2, 1'500, 0, 0, raise(500)), SeatOf(3, 900, 0, 0, fold, false)}, true), "BET 500"},
      // Seat 3 bets 100, seat 2 raises to 300, seat 4 calls it and seat 3 folds: nothing goes back.
      {"a called raise",
       TableOf({SeatOf(2, 700, 0, 300, raise(200)), SeatOf(3, 900, 0, 100, fold, false),
                SeatOf(4, 700, 0, 300, call(300))}),
       "RAISE TO 300"},
      {"a call as its street closes", TableOf({SeatOf(2, 700, 0, 300, call(200))}), "CALL 200"},
      {"an all-in call of a street before", TableOf({SeatOf(2, 0, 0, 0, call(200))}), "ALL IN"},
      {"a live raise", TableOf({SeatOf(2, 700, 300, 0, raise(200))}), "RAISE TO 300"},
      {"a check", TableOf({SeatOf(2, 700, 0, 0, check)}), "CHECK"},
  };
  for (const auto& c : cases) {
    const std::optional<MoveLabel> label = MoveLabel::Of(c.State, 2);
    // Mapped to an optional text, so that a missing label compares with `nullopt` instead of being
    // read through.
    EXPECT_EQ(label ? std::optional(label->Text) : std::nullopt, c.Text) << c.Case;
  }
  // The own seat is read from the snapshot's own fields, against the others'.
  GameStateDTO own = TableOf({SeatOf(2, 0, 0, 1'000, call(1'000))});
  // 4,000 left and 1,000 swept again make up the raise of 5,000, this time from the snapshot's
  // top-level fields. Seat 7 is not at the table and gets no label.
  own.stack = 4'000;
  own.chips_to_pot = 1'000;
  own.last_player_action = raise(5'000);
  EXPECT_EQ(MoveLabel::Of(own, 1)->Text, "ALL IN 5K");
  EXPECT_FALSE(MoveLabel::Of(own, 7));
}

}  // namespace
}  // namespace vorlix
