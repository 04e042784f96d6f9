/*
 * Pins the moments at which a turn's sounds change: inputs of 20 and 2 must give 3, 10 and 16.
 */
#include "modules/poker_room/view/SeatSfxViews.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

using SeatSoundTest = SceneTest;

TEST_F(SeatSoundTest, TheTurnsSoundsChangeAtTheirShareOfTheTurn) {
  PokerSeatSfxHandler handler;
  const PokerSeatSfxHandler::Phases phases = handler.PhasesOf(20, 2);
  EXPECT_FLOAT_EQ(phases.Loop1, 3);
  EXPECT_FLOAT_EQ(phases.Loop2, 10);
  EXPECT_FLOAT_EQ(phases.EndLoop, 16);
}

}  // namespace
}  // namespace vorlix
