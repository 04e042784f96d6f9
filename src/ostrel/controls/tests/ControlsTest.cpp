/*
 * Checks the countdown, label links, the frame rate and the scene's singleton. The timer tests set
 * its values, move time on by frames or by a longer skip, and then read the clock's text, the fill
 * amount and `ends`, which counts how often the countdown reported its end.
 */
#include "ostrel/controls/tests/view/LoneDispatcher.h"
#include "ostrel/controls/view/TimerView.h"
#include "platform/scene/Widgets.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

class ControlsTest : public SceneTest {
protected:
  ControlsTest() {
    scene->Start();
    timer = &scene->Instantiate<TimerView>("ControlsBoard");
    watching = timer->CountDownEnded.Subscribe([this] { ++ends; });
  }

  TimerView* timer;
  int ends = 0;
  Subscription watching;
};

TEST_F(ControlsTest, TheTimerShowsEverySecondAndEndsOnce) {
  // 7,000 - 4,000 leaves 3 of a span of 6 seconds, hence the half fill and the first text of
  // 00:03.
  timer->UpdateValues(1'000, 7'000, 4'000);
  EXPECT_EQ(*timer->fillAmount, 0.5);
  std::vector<std::string> shown;
  // 300 frames of 17 ms make 5.1 seconds, well past the end, so a second report of it would be
  // noticed. A text is noted only when it changes.
  for (int frame = 0; frame < 300; ++frame, Step(1, 17ms)) {
    if (const std::string text = TextOf("Clock"); shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_THAT(shown, testing::ElementsAre("00:03", "00:02", "00:01", "00:00"));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(ControlsTest, TheTimerPicksItsFormatByTheTimeLeft) {
  // The format changes at exactly one hour and one day, and the rest is cut off: 76 hours read as
  // 3 days. A negative time counts as none left.
  const std::pair<std::chrono::milliseconds, const char*> cases[] = {
      {59'999ms, "00:59"}, {1h - 1ms, "59:59"}, {1h, "1"}, {24h - 1ms, "23"}, {24h, "1"}, {76h, "3"}, {-5s, "00:00"}};
  for (const auto& [left, text] : cases) {
    // A running timer would not show the new values until its next tick.
    timer->Dispose();
    timer->UpdateValues(0, left.count(), 0);
    EXPECT_EQ(TextOf("Clock"), text) << left.count();
  }
  timer->UpdateValues(5, 5, 5);
  EXPECT_EQ(*timer->fillAmount, 0);
  // One end comes from the case of -5 seconds and one from the equal times; both are over at their
  // first tick.
  EXPECT_EQ(ends, 2);
}

TEST_F(ControlsTest, ARunningTimerTakesNewValuesAtItsNextTickAndStopsSilently) {
  timer->UpdateValues(0, 90'000, 0);
  timer->UpdateValues(0, 30'000, 0);
  EXPECT_EQ(TextOf("Clock"), "01:30");
  Skip(10s);
  EXPECT_EQ(timer->MsLeft(), 20'000);

  timer->Stop("Ready");
  Skip(1min);
  EXPECT_EQ(TextOf("Clock"), "Ready");
  EXPECT_EQ(*timer->fillAmount, 0);
  EXPECT_EQ(ends, 0);
}

TEST_F(ControlsTest, APausedTimerHoldsWhatWasLeftAndCountsOnFromThere) {
  timer->UpdateValues(0, 8'000, 0);
  Skip(2.5s);
  timer->Pause();
  EXPECT_EQ(timer->MsLeft(), 5'500);
  Skip(1min);
  EXPECT_EQ(ends, 0);
  // The text is from the last tick, two seconds in, while the time left was worked out at the
  // pause itself.
  EXPECT_EQ(TextOf("Clock"), "00:06");

  timer->Resume();
  // The second call finds nothing paused and changes nothing.
  timer->Resume();
  EXPECT_EQ(TextOf("Clock"), "00:05");
  EXPECT_DOUBLE_EQ(*timer->fillAmount, 5.5 / 8);
  // Ticks now count from the resume: the fifth leaves 500 ms, and the sixth ends the countdown.
  Skip(5s);
  EXPECT_EQ(ends, 0);
  Skip(1s);
  EXPECT_EQ(ends, 1);
  // Nothing to resume once it is over, or stopped.
  timer->Pause();
  timer->Resume();
  EXPECT_EQ(ends, 1);
}

TEST_F(ControlsTest, LinksOpenAndTheFrameRateIsSet) {
  Step();
  Get<Label>("Terms").ClickLink("https://example.test/terms");
  EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://example.test/terms"));
  EXPECT_EQ(loop.TargetFrameRate(), 30);
}

TEST_F(ControlsTest, ASceneHoldsOneOfASingleton) {
  EXPECT_FALSE(LoneDispatcher::Exists(*scene));
  LoneDispatcher& first = LoneDispatcher::Instance(*scene);
  const ObjectRef second = scene->Instantiate("SecondDispatcher");
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&LoneDispatcher::Instance(*scene), &first);

  first.Destroy();
  Step();
  EXPECT_FALSE(LoneDispatcher::Exists(*scene));
}

}  // namespace
}  // namespace vorlix
