/*
 * Checks the one-shot state hooks and the self-announcing states on a real animator in a test
 * scene. Callbacks append to one string, so a single comparison shows which ran, how often and in
 * what order.
 */
#include "ostrel/animation/ObservableAnimationStateExtensions.h"
#include "ostrel/animation/view/NotifyingStates.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

class AnimationHooksTest : public SceneTest {
protected:
  AnimationHooksTest() {
    scene->Start();
    animator = &scene->Instantiate<Animator>("RevealAnimator");
  }

  Action Note(std::string text) {
    return [this, text] { trace += text; };
  }

  // The parameter alone does not show an entry yet; the time that follows lets the animator act on
  // it.
  void GoTo(int state, Seconds stay = 0.1s) {
    animator->SetInteger("State", state);
    Run(stay);
  }

  Animator* animator;
  std::string trace;
};

TEST_F(AnimationHooksTest, HooksRunOnceInOrderOnTheFirstStateWithTheTag) {
  animation::OnStateEnter(*animator, "Spin", Note("A"));
  GoTo(2);
  EXPECT_EQ(trace, "");
  animation::SetInteger(*animator, "State", 1, "Spin", Note("B"), Note("x"));
  Step();
  EXPECT_EQ(trace, "AB");
  // The first 0 leaves the state and runs "x". Entering and leaving it again adds nothing, because
  // all three hooks are spent.
  for (const int state : {0, 1, 0}) GoTo(state);
  EXPECT_EQ(trace, "ABx");
  animation::OnStateExit(*animator, "Spin", Note("never run, and not leaked"));
}

TEST_F(AnimationHooksTest, AnUnknownTagCallsBackAtOnceAfterTheParameterIsSet) {
  animation::SetBool(*animator, "Open", true, "Dealt", [&] { trace += animator->GetBool("Open") ? "open" : "shut"; });
  EXPECT_EQ(trace, "open");
}

TEST_F(AnimationHooksTest, StatesAnnounceTheirEntryAndTheirFirstEnd) {
  const Subscription ends = GetBehaviour<NotifyOnStateAnimEnd>(*animator)->StateAnimEnd.Subscribe(Note("end "));
  const Subscription entries = GetBehaviour<NotifyOnEnterState>(*animator)->StateEntered.Subscribe(
      [&](const AnimatorState& state) { trace += state.name.toStdString() + " "; });
  GoTo(1, 0.4s);
  EXPECT_EQ(trace, "");
  // The end falls after the first 0.4 s. However long the state lasts, it is announced once per
  // entry, and the later GoTo(1, 1s) earns the second "end".
  Run(2s);
  GoTo(2);
  GoTo(1, 1s);
  EXPECT_EQ(trace, "end Revealed end ");
}

}  // namespace
}  // namespace vorlix
