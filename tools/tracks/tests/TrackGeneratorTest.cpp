/*
 * Checks a whole recording against the board it was made for: starts, landings, clearance from the
 * pegs and repeatability. The first three tests only read one recording, which `Recorded`
 * generates on first use, because building every track is the costly part; the others call the
 * generator or `Wave` themselves.
 */
#include <gmock/gmock.h>

#include <map>

#include "tools/tracks/TrackGenerator.h"

namespace vorlix::tracks {
namespace {

const Recording& Recorded() {
  static const Recording recording = Generate(11);
  return recording;
}

TEST(TrackGeneratorTest, EveryStartTimeHasATrackForEveryPrizeThatStartsAtTheDropper) {
  std::map<double, std::set<int>> prizesByStart;
  for (const Track& track : Recorded().Tracks) {
    const Keyframe& first = track.Keyframes.front();
    // The six tracks of a start get their time from the same calculation, so equal doubles are a
    // reliable key.
    prizesByStart[first.Time].insert(track.ResultIndex);
    const Point dropper = Recorded().Machine.DropperAt(first.Time);
    EXPECT_NEAR(first.Pos[0], dropper.X, 1e-9);
    EXPECT_NEAR(first.Pos[1], dropper.Y, 1e-9);
  }
  EXPECT_EQ(prizesByStart.size(), 40);
  for (const auto& [start, prizes] : prizesByStart) EXPECT_EQ(prizes.size(), 6) << start;
}

TEST(TrackGeneratorTest, EveryTrackEndsInASlotThatPaysItsPrize) {
  const Board& board = Recorded().Machine;
  for (const Track& track : Recorded().Tracks) {
    // Looks at the landing and at the last settling frame, so the ball must not sink out of its
    // slot.
    for (const Keyframe& key :
         {*std::ranges::find(track.Keyframes, track.ResultKnownTime, &Keyframe::Time), track.Keyframes.back()}) {
      int paying = 0;
      for (int slot = 1; slot <= 10; ++slot) {
        if (board.Slots[slot - 1].Contains({key.Pos[0], key.Pos[1]})) paying = Board::RewardIndexOfSlot(slot);
      }
      EXPECT_EQ(paying, track.ResultIndex) << key.Pos[0] << "," << key.Pos[1];
    }
  }
}

TEST(TrackGeneratorTest, NoTrackPassesThroughAPegAndStrikesAreLongerThanAStep) {
  const Recording& recording = Recorded();
  const Board& board = recording.Machine;
  for (const Track& track : recording.Tracks) {
    int strikes = 0;
    for (std::size_t i = 0; i + 1 < track.Keyframes.size(); ++i) {
      const Keyframe& a = track.Keyframes[i];
      const Keyframe& b = track.Keyframes[i + 1];
      ASSERT_GT(b.Time, a.Time);
      // Settling frames are one step apart and fall below this limit, so only hops count.
      if (b.Time - a.Time > 1.5 * recording.SimulationDeltaTime) ++strikes;
      for (int step = 0; step <= 40; ++step) {
        const Point p = Between(a, b, step / 40.0);
        for (const Point& peg : board.Pegs) {
          // Allows 0.1 more than the generator does, since these 41 points fall between the ones
          // it tested.
          ASSERT_GE(std::hypot(p.X - peg.X, p.Y - peg.Y), board.BallRadius + board.PegRadius - 0.6);
        }
      }
    }
    // Each peg row struck once, and the fall into the slot.
    EXPECT_EQ(strikes, track.ResultIndex == 5 ? 7 : 10);
  }
}

TEST(TrackGeneratorTest, TheSameSeedRecordsTheSameTracks) {
  // Four starts instead of 40 keep the repeated runs short.
  EXPECT_EQ(ToJson(Generate(11, 4)), ToJson(Generate(11, 4)));
  EXPECT_NE(ToJson(Generate(11, 4)), ToJson(Generate(12, 4)));
}

TEST(TrackGeneratorTest, TheWaveBlendsATriangleIntoASine) {
  constexpr double Pi = 3.14159265358979;
  EXPECT_NEAR(Wave(Pi / 2, 1), 1, 1e-6);
  EXPECT_NEAR(Wave(Pi / 2, 0), 1, 1e-6);
  EXPECT_NEAR(Wave(Pi, 0), 0, 1e-6);
  EXPECT_NEAR(Wave(3 * Pi / 2, 0), -1, 1e-6);
  // Tells the triangle from the sine, which would give 0.707 here.
  EXPECT_NEAR(Wave(Pi / 4, 0), 0.5, 1e-6);
}

}  // namespace
}  // namespace vorlix::tracks
