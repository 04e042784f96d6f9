/*
 * Runs routines that write a mark at each step and compares the text of whole frames, so one
 * string shows both the order within a frame and the frames spent waiting. The fixture binds the
 * manager into a container and starts it on the test loop, and the tests then advance that loop
 * through Frames.
 */
#include "ostrel/update_manager/UpdateMgr.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using enum SequenceType;

class UpdateMgrTest : public PlatformTest {
protected:
  UpdateMgrTest() {
    UpdateMgrInstaller{}.InstallBindings(container);
    container.Start(loop);
    manager = &container.Get<UpdateMgr>();
  }

  /// Writes its mark before each yield, and once more at its end.
  SteppedRoutine Marks(char mark, std::vector<SteppedRoutine::Yielded> yields) {
    // The vector is a by-value parameter, so the coroutine's frame keeps its own copy after the
    // call has returned.
    for (const auto& yielded : yields) {
      trace += mark;
      co_yield yielded;
    }
    trace += mark;
  }

  // A hundred bare yields last far longer than the few frames that a test runs.
  SteppedRoutine Endless(char mark) { return Marks(mark, std::vector<SteppedRoutine::Yielded>(100)); }

  /// What each of the frames wrote, with a bar after it.
  std::string Frames(int count, Seconds frameTime = FrameTime) {
    for (int frame = 0; frame < count; ++frame, trace += '|') Step(1, frameTime);
    return std::exchange(trace, {});
  }

  Container container{&services};
  UpdateMgr* manager;
  std::string trace;
};

TEST_F(UpdateMgrTest, OnlyTheRealTimeListRunsWhileTheGameIsPaused) {
  manager->StartSequence(Endless('g'), Normal);
  manager->StartSequence(Marks('r', {WaitTimer::Wait(30ms)}), RealTime);
  loop.SetTimeScale(0);
  // The 30ms wait outlasts one frame but not two, so the second mark comes in the third frame,
  // paused or not.
  EXPECT_EQ(Frames(3), "r||r|");
  loop.SetTimeScale(1);
  EXPECT_EQ(Frames(1), "g|");
}

TEST_F(UpdateMgrTest, AnOvershootShortensTheNextWait) {
  manager->StartSequence(Marks('a', {Seconds(0.125), Seconds(0.375), Seconds(0)}), Normal);
  // At 0.25s a frame, the first wait ends at -0.125, the second starts at 0.25 and ends at exactly
  // 0, and the zero wait is passed at once, which puts two marks in the third frame.
  EXPECT_EQ(Frames(4, 0.25s), "a|a|aa||");
}

TEST_F(UpdateMgrTest, ARoutineWaitsForAnother) {
  const SequenceHandle first = manager->StartSequence(Marks('a', {{}}), Normal);
  const SequenceHandle second = manager->StartSequence(Marks('b', {first, first}), Normal);
  // The second routine notices in frame two that the first has ended, and steps in frame three.
  // Its second yield names a routine that is already done, so it runs on to its end without a
  // pause.
  EXPECT_EQ(Frames(3), "ab|a|bb|");
  EXPECT_TRUE(second->IsDoneAndFinished());
  EXPECT_FALSE(manager->ResumeSequence(second, Normal));
  EXPECT_FALSE(manager->StartSequence(Marks('c', {}), Normal, /*syncStart=*/true));
}

TEST_F(UpdateMgrTest, LosingTheOwnerEndsTheWaitChainAndResumingRevivesItOnce) {
  bool ownerIsActive = true;
  const SequenceHandle awaited = manager->StartSequence(Endless('a'), Normal);
  const SequenceHandle owned =
      manager->StartSequence(Marks('b', {awaited}), Normal, true, [&] { return ownerIsActive; });
  ownerIsActive = false;
  // The b was written by the synchronous start. The awaited routine comes first in the list and
  // still takes a step before the lost owner ends both.
  EXPECT_EQ(Frames(1), "ba|");
  EXPECT_TRUE(awaited->IsDone() && !awaited->IsDoneAndFinished());

  ownerIsActive = true;
  EXPECT_EQ(manager->ResumeSequence(owned, Normal), owned);
  // One a per frame shows that the old list entry was cleared; b stays silent because it is
  // waiting again.
  EXPECT_EQ(Frames(2), "a|a|");
  awaited->Pause(true);
  EXPECT_EQ(Frames(1), "|");
}

TEST_F(UpdateMgrTest, StartingIntoAHandleStopsItsRoutine) {
  SequenceHandle handle;
  for (const char mark : {'a', 'b'}) manager->StartSequence(handle, Endless(mark), RealTime);
  EXPECT_EQ(Frames(2), "b|b|");
}

TEST_F(UpdateMgrTest, AStaggeredUpdaterTakesAFewTurnsPerFrame) {
  const auto updater = std::make_shared<StaggeredUpdater>();
  updater->UpdaterName = "lights";
  manager->RegisterStaggeredUpdater(updater);
  for (const char mark : {'1', '2', '3'}) updater->StartUpdating(Endless(mark));
  // The inner call returns the new node, and adding that same node again is refused.
  EXPECT_FALSE(updater->StartUpdating(updater->StartUpdating(Endless('4'))));
  const auto helper = StaggeredUpdaterHelper::Create(*manager, "lights", Endless('5'), true);
  EXPECT_EQ(Frames(2), "123|451|");
  helper->OnDisable();
  // After two frames the order is 2, 3, 4, 5, 1; without 5, the next turns are 2, 3, 4 and then 1,
  // 2, 3.
  EXPECT_EQ(Frames(2), "234|123|");
  EXPECT_FALSE(StaggeredUpdaterHelper::Create(*manager, "unknown", Endless('6'), true));
}

}  // namespace
}  // namespace vorlix
