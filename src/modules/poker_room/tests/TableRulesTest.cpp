/*
 * Pins the table's arithmetic with worked numbers: seating, names and pot labels, rake and chip
 * stacks, the raise range and its presets, and the choice of sounds. The rules are called directly
 * with plain values or a hand-filled `GameStateDTO`, so no scene or service takes part. Many rows
 * sit right on a limit, where a changed comparison or rounding would show first.
 */
#include <gtest/gtest.h>

#include "modules/poker_room/TableRules.h"

namespace vorlix::TableRules {
namespace {

// Counts clockwise from the seat after the player's over nine seats: from seat 3, seat 4 gets 0,
// seat 1 wraps round to 6 and the own seat comes last with 8. Numbers outside 1 to 9 give no
// index.
TEST(TableRulesTest, SeatsTurnSoThatThePlayerSitsAtTheBottom) {
  const struct {
    int seat, own;
    std::optional<int> index;
  } cases[] = {{4, 3, 0}, {9, 3, 5}, {1, 3, 6}, {2, 3, 7}, {3, 3, 8}, {1, 9, 0}, {0, 3, {}}, {10, 3, {}}, {-4, 3, {}}};
  for (const auto& c : cases) EXPECT_EQ(SeatIndex(c.seat, c.own), c.index) << c.seat << " from " << c.own;
  // The dealer's positions start at the own seat instead, so they run one ahead of `SeatIndex`:
  // the player is 0 here and 8 there.
  EXPECT_EQ(DealerPosition(3, 3), 0);
  EXPECT_EQ(DealerPosition(2, 3), 8);
  EXPECT_EQ(DealerPosition(4, 3), 1);
}

// A name over the limit keeps two characters fewer than the limit and gains three dots, so 12
// leaves ten letters. A name of just the limit stays whole. The accented case counts characters,
// not bytes, and a limit of 1, too short to cut to, leaves the name alone.
TEST(TableRulesTest, LongNamesEndInDotsWithoutSplittingACharacter) {
  EXPECT_EQ(ShortenName("AbcdefghijKLMNO", 12), "Abcdefghij...");
  EXPECT_EQ(ShortenName("Abcdefghijkl", 12), "Abcdefghijkl");
  EXPECT_EQ(ShortenName("ÉéÉéÉéÉéÉéÉéÉé", 6), "ÉéÉé...");
  EXPECT_EQ(ShortenName("Abcdef", 1), "Abcdef");
}

// The first argument is the pot's index and the second the number of pots. A lone side pot needs
// no number.
TEST(TableRulesTest, PotsAreNumberedOnlyFromThreeOn) {
  EXPECT_EQ(PotLabel(0, 2), "Main pot:");
  EXPECT_EQ(PotLabel(1, 2), "Side pot:");
  EXPECT_EQ(PotLabel(1, 3), "Side pot 1:");
  EXPECT_EQ(PotLabel(2, 3), "Side pot 2:");
}

// The first argument is what was paid out, the second the pot: 950 of 1,000 leaves 0.05. Nothing
// paid out, or an empty pot, counts as no rake, which also avoids a division by zero.
TEST(TableRulesTest, TheRakeIsTheHousesShareOfAPotWon) {
  EXPECT_EQ(Rake(0, 1'000), 0);
  EXPECT_EQ(Rake(950, 1'000), 0.05);
  EXPECT_EQ(Rake(875, 1'000), 0.12);  // 12.5 % rounds to even
  EXPECT_EQ(Rake(500, 0), 0);
}

// Two chips of 1,000 and three of 100 fill the five slots, so the last 70 is not drawn.
// `Definition` is the index into `values`. An amount below the smallest chip gives no group.
TEST(TableRulesTest, ChipsAreStackedByDenominationUntilTheSlotsRunOut) {
  const std::vector<std::int64_t> values{1'000, 100, 10};
  const std::vector<ChipGroup> groups = SplitIntoChips(2'370, values, 5);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].Count, 2);
  EXPECT_EQ(groups[0].Definition, 0u);
  EXPECT_EQ(groups[1].Count, 3);
  EXPECT_EQ(groups[1].Definition, 1u);
  EXPECT_TRUE(SplitIntoChips(0, values, 5).empty());
  EXPECT_TRUE(SplitIntoChips(5, values, 5).empty());
}

// Bounds are totals for the street: the least is 300 + 200 = 500, the most is the 100 already in
// plus the stack of 2,000. That leaves 1,600, or 16 steps of 100. `StepOf` rounds down, so 1,050
// is still step 5.
TEST(TableRulesTest, TheRaiseRunsInBigBlindsFromTheLeastFullRaiseToTheStack) {
  // At 50/100 the bet went from 100 to 300: the next raise must add those 200 again.
  GameStateDTO state;
  state.table_config.big_blind = 100;
  state.current_bet = 100;
  state.stack = 2'000;
  const RaiseRange range = RaiseRange::From(state, 300, 200);
  EXPECT_EQ(range.Minimum, 500);
  EXPECT_EQ(range.Maximum, 2'100);
  EXPECT_EQ(range.Steps(), 16);
  EXPECT_EQ(range.AmountOf(5), 1'000);
  EXPECT_EQ(range.AmountOf(range.Steps()), 2'100);
  EXPECT_EQ(range.StepOf(1'050), 5);
  EXPECT_EQ(range.Clamp(450), 500);
  EXPECT_EQ(range.Clamp(9'000), 2'100);

  // A stack short of the least raise can only go all in.
  state.stack = 300;
  const RaiseRange shortStack = RaiseRange::From(state, 300, 200);
  EXPECT_EQ(shortStack.Minimum, 400);
  EXPECT_EQ(shortStack.Maximum, 400);
  EXPECT_EQ(shortStack.Steps(), 0);

  // Without a big blind there is no step size, so the range has no steps instead of dividing by
  // zero.
  state.table_config.big_blind = 0;
  EXPECT_EQ(RaiseRange::From(state, 300, 200).Steps(), 0);
  EXPECT_EQ(RaiseRange::From(state, 300, 200).StepOf(1'000), 0);
}

// Fractions of a chip are dropped: 2.5 times 3 is 7. Button 4 gives the maximum passed in,
// whatever the pot.
TEST(TableRulesTest, PresetsAreTopBetMultiplesOrPotFractions) {
  EXPECT_EQ(PresetAmount(1, true, 3, 0, 100), 7);
  EXPECT_EQ(PresetAmount(2, true, 300, 0, 5'000), 900);
  EXPECT_EQ(PresetAmount(3, false, 300, 1'000, 5'000), 1'000);
  EXPECT_EQ(PresetAmount(2, false, 300, 1'000, 5'000), 750);
  EXPECT_EQ(PresetAmount(4, false, 300, 1'000, 5'000), 5'000);

  // With no pot, or one that is still empty, three big blinds stand in for it: 3 × 50 = 150.
  GameStateDTO state;
  state.table_config.big_blind = 50;
  EXPECT_EQ(PotValue(state), 150);
  state.pots = std::vector<PotDTO>{{.total = 0}};
  EXPECT_EQ(PotValue(state), 150);
  state.pots = std::vector<PotDTO>{{.total = 900}};
  EXPECT_EQ(PotValue(state), 900);
}

// Both limits belong to the larger size: 1,000 is exactly 5 blinds and already medium.
TEST(TableRulesTest, ChipSoundsGrowWithTheAmountInBigBlinds) {
  // A big blind of 200, with medium from 5 and big from 20 big blinds.
  const struct {
    std::int64_t amount;
    SoundSize size;
  } cases[] = {{0, SoundSize::Small},      {999, SoundSize::Small}, {1'000, SoundSize::Medium},
               {3'999, SoundSize::Medium}, {4'000, SoundSize::Big}, {1'000'000, SoundSize::Big}};
  for (const auto& c : cases) EXPECT_EQ(SoundSizeOf(c.amount, 200, 5, 20), c.size) << c.amount;
}

// The limit of 40 × 100 = 4,000 itself counts as big, and 3,999 does not. While the hand runs,
// only an empty own stack makes a sound, however large the pot.
TEST(TableRulesTest, AResultSoundsASmallWinARivalsBigWinOrTheStackAllIn) {
  // A big blind of 100, and a big win from 40 big blinds.
  const struct {
    ResultMoment moment;
    ResultSound sound;
  } cases[] = {
      {{.HandHasEnded = true, .Pot = 3'999, .OwnStack = 500, .BigBlind = 100}, ResultSound::SmallWin},
      {{.HandHasEnded = true, .Pot = 3'999, .VillainWinner = "Zeke", .BigBlind = 100}, ResultSound::SmallWin},
      {{.HandHasEnded = true, .Pot = 4'000, .VillainWinner = "Zeke", .BigBlind = 100}, ResultSound::RivalBigWin},
      // The player's own big win is not the panel's to sound.
      {{.HandHasEnded = true, .Pot = 4'000, .OwnStack = 9'000, .BigBlind = 100}, ResultSound::None},
      {{.HandHasEnded = false, .Pot = 4'000, .OwnStack = 0, .BigBlind = 100}, ResultSound::AllIn},
      {{.HandHasEnded = false, .OwnStack = 300, .BigBlind = 100}, ResultSound::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResultSoundOf(c.moment, 40), c.sound) << c.moment.Pot << " " << c.moment.VillainWinner;
  }
}

}  // namespace
}  // namespace vorlix::TableRules
