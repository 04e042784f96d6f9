/*
 * Runs the overlay in a scene with a real machine and model, clicking its widgets by name and
 * checking both what they show and which state the model ends up with. The constructor records
 * three messages for two players and puts a live state on the table. The overlay stays hidden
 * until a test turns the machine on.
 */
#include <gmock/gmock.h>

#include "debug/time_machine/PokerTimeMachine.h"
#include "debug/time_machine/view/PokerTimeMachineView.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

class PokerTimeMachineViewTest : public SceneTest {
protected:
  PokerTimeMachineViewTest() {
    // Bound before the overlay is instantiated, since its `Inject` asks the container for both.
    services.BindInstance(model);
    services.BindInstance(machine);
    for (const char* step : {"1", "2", "3"}) Record(step, {"Zoe", "Ann"});
    // The live state is Ann's, while Zoe was recorded first. A replay that opens on "Ann1"
    // therefore shows that the live profile was used, not the fallback to the first player.
    model.SetState(
        std::make_shared<GameStateDTO>(GameStateDTO{.id = "live", .profile = PokerUserProfileDTO{.nickname = "Ann"}}));
    overlay = &scene->Instantiate<PokerTimeMachineView>("PokerTimeMachineOverlay");
    scene->Start();
    Step();
  }

  void Record(const std::string& step, const std::vector<std::string>& nicknames) {
    GodViewDTO view;
    for (const std::string& nickname : nicknames) {
      view.states.push_back(std::make_shared<GameStateDTO>(
          GameStateDTO{.id = nickname + step, .profile = PokerUserProfileDTO{.nickname = nickname}}));
    }
    machine.AddState(view);
  }

  /// As the debug page's switch does; the overlay takes clicks from its next frame on.
  void TurnOn() {
    machine.SetEnabled(true);
    WaitFor("TimeMachine");
    Step();
  }

  std::string Shown() const { return model.State()->id; }

  PokerModel model;
  PokerTimeMachine machine{model};
  PokerTimeMachineView* overlay = nullptr;
};

TEST_F(PokerTimeMachineViewTest, ShowsOnlyWhileTheMachineIsOn) {
  Run(0.1s);
  EXPECT_FALSE(Shows("TimeMachine"));
  machine.SetEnabled(true);
  WaitFor("TimeMachine");
  EXPECT_EQ(TextOf("TimeMachineReplay"), "R");
  EXPECT_FALSE(overlay->previousButton->interactable);
  EXPECT_FALSE(overlay->nextButton->interactable);
  EXPECT_FALSE(overlay->playersInteractable);
  machine.SetEnabled(false);
  WaitUntilGone("TimeMachine");
}

TEST_F(PokerTimeMachineViewTest, ReplaysThePlayersOwnViewAndStepsThroughIt) {
  TurnOn();
  Click("TimeMachineReplay");
  ASSERT_TRUE(machine.Replaying());
  EXPECT_EQ(Shown(), "Ann1");
  // The button shows the index, which counts from 0, while the ids count from 1: "Ann1" is index 0
  // and "Ann3" index 2.
  EXPECT_EQ(TextOf("TimeMachineReplay"), "0");
  EXPECT_EQ(TextOf("TimeMachinePlayers"), "Ann");

  Click("TimeMachineNext");
  Click("TimeMachineNext");
  EXPECT_EQ(Shown(), "Ann3");
  EXPECT_EQ(TextOf("TimeMachineReplay"), "2");
  // Past the end it wraps: (2 + 1 + 3) % 3 = 0. The step back below wraps the other way, to index
  // 2.
  Click("TimeMachineNext");
  EXPECT_EQ(Shown(), "Ann1");
  Click("TimeMachinePrevious");
  EXPECT_EQ(Shown(), "Ann3");
  Run(0.5s);
  Snapshot("time-machine-overlay");

  // Another seat's view of the same moment.
  Click("TimeMachinePlayers");
  // The index stays at 2 when the player changes, so Zoe's third state follows Ann's third.
  Click("TimeMachinePlayer_Zoe");
  EXPECT_EQ(Shown(), "Zoe3");
  EXPECT_EQ(machine.SelectedPlayer(), "Zoe");
  EXPECT_EQ(TextOf("TimeMachinePlayers"), "Zoe");

  // Pressed again, the replay stops and the table keeps the last replayed state until the next live one.
  Click("TimeMachineReplay");
  EXPECT_FALSE(machine.Replaying());
  EXPECT_EQ(TextOf("TimeMachineReplay"), "R");
  EXPECT_FALSE(overlay->nextButton->interactable);
  EXPECT_EQ(Shown(), "Zoe3");
}

TEST_F(PokerTimeMachineViewTest, OutsideAReplayThePlayersListCallsNothing) {
  TurnOn();
  // Index 0 is in the list, which is filled as soon as the overlay shows, so only the check for a
  // running replay stops this call.
  overlay->ChoosePlayer(0);
  EXPECT_FALSE(machine.Replaying());
  EXPECT_EQ(Shown(), "live");
}

}  // namespace
}  // namespace vorlix
