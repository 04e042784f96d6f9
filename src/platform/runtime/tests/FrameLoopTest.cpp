/*
 * Drives a frame loop by hand and checks what ran by the lines that callbacks and routines leave
 * in `notes`. Helpers build small actions and coroutines, which the tests combine into nests,
 * failures and self-destruction. Subscriptions that should last are kept in a member or a local,
 * since dropping one cancels it.
 */
#include "platform/runtime/Routine.h"
#include "platform/runtime/ScopeExit.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FrameLoopTest : public PlatformTest {
protected:
  Action Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  Routine NoteAfter(Wait wait, std::string text) {
    co_await wait;
    notes.push_back(text);
  }

  Routine Nest(Routine inner, std::string text) {
    // A local of the coroutine's frame, so its note tells that the frame was unwound, whether the
    // routine finished, failed or was stopped.
    const ScopeExit unwound(Note(text + " unwound"));
    co_await inner;
    notes.push_back(text);
  }

  Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }

  Routine Do(Action action) {
    co_await NextFrame();
    action();
  }

  std::vector<std::string> notes;
  Subscriptions subscriptions;
  RoutineHost host{loop};
};

TEST_F(FrameLoopTest, RunsAFrameInOrderAndSurvivesAnException) {
  TestLog::ExpectFault("boom");
  subscriptions += loop.On(Phase::Destruction, Note("destruction"));
  subscriptions += loop.On(Phase::Animators, Note("animators"));
  host.Start(NoteAfter(WaitForEndOfFrame(), "end"));
  host.Start(NoteAfter(NextFrame(), "routine"));
  subscriptions += loop.On(Phase::LateUpdate, Note("late"));
  subscriptions += loop.On(Phase::Update, [] { throw std::runtime_error("boom"); });
  subscriptions += loop.On(Phase::Update, Note("update"));
  subscriptions += loop.On(Phase::Start, Note("start"));
  subscriptions += loop.After(0s, Note("timer"));
  loop.Post(Note("posted"));
  subscriptions += loop.On(Phase::Input, Note("input"));
  Step();
  // The phase decides the order, not the time of subscribing: "destruction" came first and runs
  // near the end. The throwing callback stands before "update" in the same phase and must not keep
  // it from running.
  EXPECT_THAT(notes, ElementsAre("input", "posted", "timer", "start", "update", "late", "routine", "animators",
                                 "destruction", "end"));
}

TEST_F(FrameLoopTest, APostFromOutsideAFrameWakesItsStepperOnceUntilAFrameHasRunIt) {
  int wakes = 0;
  loop.SetWake([&] { ++wakes; });
  const ScopeExit unwake([&] { loop.SetWake({}); });
  loop.Post(Note("answer"));
  loop.Post(Note("another answer"));
  EXPECT_EQ(wakes, 1);
  Step();
  EXPECT_THAT(notes, ElementsAre("answer", "another answer"));

  // Game code that posts from a frame asks for the next frame, not for one at once.
  subscriptions += loop.On(Phase::Update, [&] {
    // True in the second frame alone: the first leaves two notes, and by this phase of the third
    // there are four.
    if (notes.size() == 2) loop.Post(Note("next frame"));
  });
  Step();
  EXPECT_EQ(wakes, 1);
  loop.Post(Note("late answer"));
  EXPECT_EQ(wakes, 2);
  Step();
  EXPECT_THAT(notes, ElementsAre("answer", "another answer", "next frame", "late answer"));
}

TEST_F(FrameLoopTest, TimersFireInDueOrderNeverInlineAndNotOnceDropped) {
  Subscription victim;
  subscriptions += loop.After(std::chrono::days{30}, Note("month"));
  subscriptions += loop.After(-5s, [&] {
    notes.push_back("past");
    // Both timers are due in this frame, yet the earlier one can still call off the later.
    // "chained" is due at once too, but must wait for the next frame.
    victim.Cancel();
    subscriptions += loop.After(0s, Note("chained"));
  });
  victim = loop.After(0s, Note("victim"));
  // The handle dies with the statement, which cancels the timer before a frame can run it.
  static_cast<void>(loop.After(0s, Note("dropped")));
  EXPECT_THAT(notes, IsEmpty());
  Step();
  EXPECT_THAT(notes, ElementsAre("past"));
  Skip(std::chrono::days{29});
  EXPECT_THAT(notes, ElementsAre("past", "chained"));
  Skip(std::chrono::days{1});
  EXPECT_EQ(notes.back(), "month");
}

TEST_F(FrameLoopTest, ARepeatingTimerKeepsItsBeatAndDropsMissedPeriods) {
  int ticks = 0;
  Subscription timer = loop.Every(0.25s, [&] {
    if (++ticks == 42) timer.Cancel();
  });
  // 10 s / 0.25 s = 40 beats. The hour that follows spans 14400 more but gives one tick, and the
  // 42nd cancels its own timer from inside the callback.
  Run(10s);
  EXPECT_EQ(ticks, 40);
  Skip(1h);
  EXPECT_EQ(ticks, 41);
  Run(10s);
  EXPECT_EQ(ticks, 42);
}

TEST_F(FrameLoopTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
  loop.SetTimeScale(0.5);
  host.Start(NoteAfter(WaitForSeconds(1s), "game"));
  host.Start(NoteAfter(WaitForSecondsRealtime(1s), "real"));
  // At half speed, 1.9 s of real time are 0.95 s of game time, just short of the wait.
  Run(1.9s);
  EXPECT_THAT(notes, ElementsAre("real"));
  Run(0.1s);
  EXPECT_THAT(notes, ElementsAre("real", "game"));
}

TEST_F(FrameLoopTest, ARoutineRunsAtOnceToItsFirstRealWait) {
  // The condition holds at once, so the whole nest is over before Start returns. The guard notes
  // last, as a coroutine's locals die after its final statement.
  EXPECT_FALSE(host.Start(Nest(NoteAfter(WaitUntil([] { return true; }), "inner"), "outer")).IsRunning());
  EXPECT_THAT(notes, ElementsAre("inner", "outer", "outer unwound"));

  notes.clear();
  loop.Post([&] { host.Start(NoteAfter(NextFrame(), "next")); });
  Step();
  EXPECT_THAT(notes, IsEmpty());
  Step();
  EXPECT_THAT(notes, ElementsAre("next"));
}

TEST_F(FrameLoopTest, AConditionIsTestedOncePerFrameAndNeverInline) {
  int tests = 0;
  bool open = false;
  // The comma counts the test and then yields `open`. The five tests are one at Start, three in
  // the closed frames and one that succeeds.
  host.Start(NoteAfter(WaitUntil([&] { return ++tests, open; }), "open"));
  Step(3);
  open = true;
  EXPECT_THAT(notes, IsEmpty());
  Step();
  EXPECT_THAT(notes, ElementsAre("open"));
  EXPECT_EQ(tests, 5);
}

TEST_F(FrameLoopTest, StoppingOrAnExceptionEndsTheWholeNestAndNothingElse) {
  TestLog::ExpectFault("boom");
  host.Start(Nest(NoteAfter(NextFrame(), "never"), "stopped")).Stop();
  host.Start(Nest(Throw(), "failed"));
  host.Start(NoteAfter(NextFrame(), "bystander"));
  Step(2);
  EXPECT_THAT(notes, ElementsAre("stopped unwound", "failed unwound", "bystander"));
}

TEST_F(FrameLoopTest, ARoutineMayDestroyItsOwnHost) {
  auto doomed = std::make_unique<RoutineHost>(loop);
  // The inner routine destroys the host that is running it. The nest must unwind, and neither
  // "outer" nor "sibling" may follow.
  doomed->Start(Nest(Do([&] { doomed.reset(); }), "outer"));
  doomed->Start(NoteAfter(NextFrame(), "sibling"));
  Step(2);
  EXPECT_THAT(notes, ElementsAre("outer unwound"));
}

Routine Collect(Pending<int> pending, std::vector<std::string>& notes) {
  try {
    notes.push_back(std::to_string(co_await pending));
  } catch (const std::runtime_error& error) {
    notes.push_back(error.what());
  }
}

TEST_F(FrameLoopTest, APendingResultDeliversItsFirstOutcome) {
  const Pending<int> answer;
  const Pending<int> refusal;
  host.Start(Collect(answer, notes));
  host.Start(Collect(refusal, notes));
  // The routines were given copies of these handles, so an outcome set here must reach them
  // through shared state. The 7 came first, so the 8 is ignored.
  answer.Resolver()(7);
  answer.Resolve(8);
  refusal.Reject(std::make_exception_ptr(std::runtime_error("refused")));
  Step();
  EXPECT_THAT(notes, ElementsAre("7", "refused"));
}

TEST_F(FrameLoopTest, AnEventToleratesChangesDuringARaise) {
  auto event = std::make_unique<Event<>>();
  Subscription self;
  Subscription later;
  self = event->Subscribe([&] {
    self.Cancel();
    later.Cancel();
    subscriptions += event->Subscribe([&] { event.reset(); });
    subscriptions += event->Subscribe(Note("after the end"));
    notes.push_back("first");
  });
  later = event->Subscribe(Note("removed"));
  subscriptions += event->Subscribe(Note("kept"));
  // The first raise skips the removed handler and leaves the two new ones for later. The second
  // runs "kept", then destroys the event, which silences the handler after it.
  event->Raise();
  event->Raise();
  EXPECT_THAT(notes, ElementsAre("first", "kept", "kept"));
  EXPECT_EQ(event, nullptr);
}

TEST_F(FrameLoopTest, AGuardedCallbackFallsSilentWithItsOwner) {
  auto lifetime = std::make_unique<Lifetime>();
  const Action before = lifetime->Guard(Note("before"));
  // Reset silences the guards made so far but lets new ones work until the lifetime itself ends.
  lifetime->Reset();
  const Action after = lifetime->Guard(Note("after"));
  before();
  after();
  lifetime.reset();
  after();
  EXPECT_THAT(notes, ElementsAre("after"));
}

}  // namespace
}  // namespace vorlix
