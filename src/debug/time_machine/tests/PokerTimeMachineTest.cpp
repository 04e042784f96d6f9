/*
 * Drives the machine against a real poker model and collects the id of each state the model
 * announces, so a test can compare the whole sequence. An id is the nickname and the step, so
 * "Ann2" is Ann's view of the second message.
 */
#include <gmock/gmock.h>

#include "debug/time_machine/PokerTimeMachine.h"
#include "modules/poker/MatchJson.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

struct PokerTimeMachineTest : testing::Test {
  PokerTimeMachineTest() {
    Record("1", {"Zoe", "Ann"});
    // The players have tracks of different lengths: Zoe has three states, Ann two and Bob one, who
    // joins late.
    Record("2", {"Zoe", "Ann", "Bob"});
    Record("3", {"Zoe"});
  }

  void Record(const std::string& step, const std::vector<std::string>& nicknames) {
    GodViewDTO view;
    for (const std::string& nickname : nicknames) {
      view.states.push_back(std::make_shared<GameStateDTO>(
          GameStateDTO{.id = nickname + step, .profile = PokerUserProfileDTO{.nickname = nickname}}));
    }
    machine.AddState(view);
  }

  PokerModel model;
  PokerTimeMachine machine{model};
  std::vector<std::string> shown;
  // Declared last and so destroyed first, before the list and the model that its callback uses.
  Subscription watching = model.StateChanged.Subscribe([this] { shown.push_back(model.State()->id); });
};

TEST_F(PokerTimeMachineTest, StepsThroughOnePlayersStatesAndWrapsRound) {
  // None of these three shows a state: nothing is selected, no replay runs, and the nickname has
  // no track.
  machine.Next();
  machine.ChangePlayer("Ann");
  machine.Replay("Nobody", 0);
  EXPECT_FALSE(machine.Enabled());

  machine.Replay(std::nullopt, -1);
  machine.Prev();
  machine.Next();
  machine.Next();
  machine.ChangePlayer("Ann");
  // Ann is left at index 1, which Bob's single state does not reach, so he starts at index 0 with
  // "Bob2".
  machine.ChangePlayer("Bob");
  EXPECT_THAT(shown, ElementsAre("Zoe1", "Zoe3", "Zoe1", "Zoe2", "Ann2", "Bob2"));
  EXPECT_TRUE(machine.Enabled() && machine.Replaying());
}

TEST_F(PokerTimeMachineTest, ACopyPastesBackAndAMalformedOneChangesNothing) {
  const std::string copy = machine.ToJson(true);
  PokerTimeMachine other(model);
  other.FromJson(copy);
  EXPECT_THROW(other.FromJson(R"({"states": [{"states": 5}]})"), MatchJsonError);
  EXPECT_THAT(other.AvailablePlayers(), ElementsAre("Zoe", "Ann", "Bob"));
  EXPECT_EQ(other.ToJson(true), copy);
}

TEST_F(PokerTimeMachineTest, APasteSkipsStatesOfNobodyAndLeavesTheReplayRunning) {
  machine.Replay("Ann", 0);
  machine.FromJson(R"({"states": [{"states": [{"seat": 1}, null, {"profile": {"nickname": "Eve"}}]}, null]})");
  EXPECT_THAT(machine.AvailablePlayers(), ElementsAre("Eve"));
  // Ann is no longer in the recording, but the replay still holds her old track and steps on to
  // its second state.
  machine.Next();
  EXPECT_THAT(shown, ElementsAre("Ann1", "Ann2"));
}

}  // namespace
}  // namespace vorlix
