/*
 * Pins down the arithmetic behind a drop with small worked cases: the draw by weights, the choice
 * of a recorded track, the pose between two keyframes and the movers' wave. It also checks how
 * slot prizes are written and when a queued action runs. Apart from the dispatcher test, which
 * steps its frames by hand, the cases are plain function calls with no clock.
 */
#include "modules/ball_drop/Dispatcher.h"
#include "modules/ball_drop/MachineOutcome.h"
#include "modules/ball_drop/view/VavudezarMiniGame.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

// The entries start with a chance of 0 and get their weights from SetChances, so the helper
// exercises that function too.
std::vector<Chance> TierWeights() {
  std::vector<Chance> chances;
  for (int index = 0; index < 6; ++index) chances.push_back({0, index});
  SetChances(chances, {0.21f, 0.24f, 0.23f, 0.23f, 0.08f, 0.01f});
  return chances;
}

TEST(MachineOutcomeTest, ADrawPicksTheFirstEntryWhoseRunningSumExceedsIt) {
  const std::vector<Chance> chances = TierWeights();
  // The running sums are 0.21, 0.45 and 0.68; the third is the first above 0.5, hence index 2.
  EXPECT_EQ(DrawOrder(chances, 0.5f).front().rewardIndex, 2);
  EXPECT_EQ(DrawOrder(chances, 0).front().rewardIndex, 0);
  // The last draw below the sum still lands on the jackpot.
  EXPECT_EQ(DrawOrder(chances, std::nextafter(SumOfChances(chances), 0.f)).front().rewardIndex, 5);
}

TEST(MachineOutcomeTest, WeightsThatSumToNothingLeaveTheOldOnes) {
  std::vector<Chance> chances = TierWeights();
  chances.push_back({0.5f, 9});
  // Six zero weights would leave nothing to draw from, so the call must change nothing.
  SetChances(chances, {});
  EXPECT_FLOAT_EQ(chances[0].chance, 0.21f);
  SetChances(chances, {1, 0, 0, 0, 0, 0});
  EXPECT_FLOAT_EQ(chances[0].chance, 1);
  // The seventh entry has no weight among the six given, so its 0.5 falls to 0.
  EXPECT_FLOAT_EQ(chances[6].chance, 0);
}

TEST(MachineOutcomeTest, TheTrackStartingNearestOnTheCycleWinsAmongThoseThatPayTheDraw) {
  PhysicsRecordingData data;
  data.startCycleTime = 10;
  const auto track = [](int result, float start) {
    return PhysicsRecordingData::Track{.resultIndex = result, .keyframes = {{.time = start}}};
  };
  // On a cycle of 10, time 9.9 is 0.15 away from the start at 0.05 and 0.1 from the one at 9.8.
  // The third track starts at 9.9 exactly but pays another result.
  data.tracks = {track(1, 0.05f), track(1, 9.8f), track(2, 9.9f), track(1, 5)};
  const auto pays = [](int wanted) { return [wanted](int result) { return result == wanted; }; };
  EXPECT_EQ(GetIndexOfTrackStartingNearTime(data, pays(1), 9.9f), 1);
  EXPECT_EQ(GetIndexOfTrackStartingNearTime(data, pays(2), 4), 2);
  EXPECT_EQ(GetIndexOfTrackStartingNearTime(data, pays(3), 4), -1);
  EXPECT_EQ(GetIndexOfTrackStartingNearTime({}, pays(1), 4), -1);
}

TEST(MachineOutcomeTest, APlaybackStepBendsTheLineByAQuarterOfTheArcAtItsMiddle) {
  const PhysicsRecordingData::Keyframe a{.time = 1, .pos = {0, 0, 0}, .arc = {8, -40}};
  const PhysicsRecordingData::Keyframe b{.time = 2, .pos = {10, 20, 90}};
  // Halfway the straight line gives 5, 10, 45. A quarter of the arc adds 2 and -10 to the position
  // and leaves the angle alone.
  EXPECT_EQ(StateBetween(a, b, 1.5f), (std::array<float, 3>{7, 0, 45}));
  EXPECT_EQ(StateBetween(a, b, 9), (std::array<float, 3>{10, 20, 90}));
  // Two keyframes at the same time leave no span to divide by, and the pose is that of the middle
  // of the arc.
  EXPECT_EQ(StateBetween(a, a, 1), (std::array<float, 3>{2, -10, 0}));
}

TEST(MachineOutcomeTest, TheMoverWaveBlendsATriangleIntoASine) {
  constexpr float Pi = 3.14159265f;
  EXPECT_NEAR(MoverWave(Pi / 2, 1), 1, 1e-5);
  EXPECT_NEAR(MoverWave(Pi / 2, 0), 1, 1e-5);
  EXPECT_NEAR(MoverWave(Pi, 0), 0, 1e-5);
  EXPECT_NEAR(MoverWave(3 * Pi / 2, 0), -1, 1e-5);
  // This point tells the two shapes apart: the triangle is at 0.5 where a sine would be near 0.71.
  EXPECT_NEAR(MoverWave(Pi / 4, 0), 0.5, 1e-5);
}

// One form across the board: a slot of 5,000 never stands as "5000" beside one of "20K".
TEST(MachineOutcomeTest, SlotPrizesAreWrittenShortAndAcross) {
  for (const auto& [prize, text] : std::vector<std::pair<std::int64_t, std::string>>{
           {200, "200"}, {5000, "5K"}, {20000, "20K"}, {90000, "90K"}, {350000, "350K"}, {1500000, "1.5M"}}) {
    EXPECT_EQ(VavudezarMiniGame::SlotPrize(prize), text) << prize;
  }
}

TEST(DispatcherTest, ADelayedActionRunsOnceTheFramesAddUpToItsDelay) {
  SteppedClock clock;
  FrameLoop loop(clock);
  Dispatcher dispatcher(loop);
  int frames = 0;
  int ranAt = 0;
  dispatcher.Queue([&] { ranAt = frames; }, 0.5s);
  dispatcher.Queue({});
  while (ranAt == 0 && frames < 100) dispatcher.Update(Seconds(1.0 / 30)), ++frames;
  // Fifteen frames of a thirtieth make half a second. The counter goes up after Update, so the
  // action sees 14 in the fifteenth; the margin of one allows for rounding in the sum.
  EXPECT_NEAR(ranAt, 14, 1);
}

}  // namespace
}  // namespace vorlix
