/*
 * Checks the order in which a state machine runs exit, transition and entry actions, and which
 * triggers it refuses. The machine starts in "A", and a watched state notes "-" when left and "+"
 * when entered, so one list shows the whole course.
 */
#include <gmock/gmock.h>

#include "platform/runtime/StateMachine.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

class StateMachineTest : public testing::Test {
protected:
  StateMachine::StateConfiguration& Watch(const std::string& state) {
    // `state` is captured by copy, since the actions run after the string passed in may be gone.
    return machine.Configure(state).OnEntry([=, this] { notes.push_back("+" + state); }).OnExit([=, this] {
      notes.push_back("-" + state);
    });
  }

  StateMachine machine{"A"};
  std::vector<std::string> notes;
};

TEST_F(StateMachineTest, QueuesATriggerFiredDuringATransition) {
  machine.OnTransitioned([&](const auto& transition) { notes.push_back(transition.Source + ">" + machine.State()); });
  Watch("A").Permit("go", "B");
  // This action comes before the one that notes "+B". Run inline, the trigger would leave B before
  // "+B" was noted; queued, it waits until the entry is finished.
  machine.Configure("B").OnEntry([&] { machine.Fire("go"); });
  Watch("B").Permit("go", "C");
  machine.Fire("go");
  EXPECT_THAT(notes, ElementsAre("-A", "A>B", "+B", "-B", "B>C"));
}

TEST_F(StateMachineTest, RunsEachStatesActionsInTheOrderGiven) {
  using Transition = StateMachine::Transition;
  const auto note = [this](std::string text) {
    return [this, text](const Transition& transition) {
      notes.push_back(text + " " + transition.Source + ">" + transition.Destination + " by " + transition.Trigger);
    };
  };
  machine.Configure("A").Permit("go", "B").OnExit(note("exit 1")).OnExit([this] { notes.push_back("exit 2"); });
  machine.Configure("B").OnEntry(note("entry 1")).OnEntry([this] { notes.push_back("entry 2"); });
  machine.OnTransitioned(note("moved"));
  machine.Fire("go");
  EXPECT_THAT(notes, ElementsAre("exit 1 A>B by go", "exit 2", "moved A>B by go", "entry 1 A>B by go", "entry 2"));
}

TEST_F(StateMachineTest, StaysUsableAfterARefusedTrigger) {
  int level = 0;
  Watch("A").Ignore("noise").PermitIf("go", "B", [&] { return level > 0; }).PermitIf("go", "C", [&] {
    return level > 1;
  });
  machine.Fire("noise");
  // At level 0 neither guard lets the trigger through, at level 2 both do, and the machine refuses
  // either way. Level 1 leaves just B open.
  EXPECT_THROW(machine.Fire("go"), InvalidTriggerError);
  level = 2;
  EXPECT_THROW(machine.Fire("go"), InvalidTriggerError);
  level = 1;
  machine.Fire("go");
  EXPECT_EQ(machine.State(), "B");
  EXPECT_THAT(notes, ElementsAre("-A"));
}

TEST_F(StateMachineTest, ASubstateSharesItsParentsTriggersAndStay) {
  Watch("A").Permit("in", "Left");
  Watch("Room").Permit("out", "A");
  Watch("Left").SubstateOf("Room").Permit("cross", "Right");
  Watch("Right").SubstateOf("Room").Permit("again", "Right");
  // "cross" stays inside Room, so Room notes nothing; "again" leaves and re-enters Right; "out" is
  // Room's trigger, fired from Right, and leaves both.
  for (const char* trigger : {"in", "cross", "again", "out"}) machine.Fire(trigger);
  EXPECT_THAT(notes,
              ElementsAre("-A", "+Room", "+Left", "-Left", "+Right", "-Right", "+Right", "-Right", "-Room", "+A"));
}

}  // namespace
}  // namespace vorlix
