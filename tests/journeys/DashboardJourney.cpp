// The dashboard's own parts: its tabs and back key, the counters, the level, the music, the machine's button, and its
// rest when left alone.
#include <QTest>

#include "modules/dashboard/DashboardSubScreenNames.h"
#include "modules/game_audio/KSTAudioSources.h"
#include "modules/game_audio/MainMusic.h"
#include "modules/wallet/IBalanceFXService.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/progressions/IProgressionsService.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/scene/Widgets.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

// Drives the running game from the dashboard and compares what the player sees with what the
// models, services and backend hold. The set-up brings the game to the dashboard, so a test body
// starts there. The tests act by clicks, keys, mouse moves or direct service calls and then let
// the clock run until a condition holds, because answers and animations take time. Callbacks and
// subscriptions write into locals of the test body, which the expectations read afterwards.
class DashboardJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  std::int64_t ShownChips() {
    // Reads the first text under the counter, which must be on screen and written in full:
    // "1,234,567" gives 1234567, but a shortened "1.2M" would parse as 1.
    std::string digits = Texts("chipCounter").front();
    std::erase(digits, ',');
    return std::stoll(digits);
  }
};

TEST_F(DashboardJourney, TheBackKeyLeadsToTheMainTabAndThenAsksBeforeQuitting) {
  bool quit = false;
  // The flag is declared before the subscription, so it is destroyed after it and the handler
  // cannot write to a dead variable.
  const Subscription quitting = application.QuitRequested.Subscribe([&] { quit = true; });
  Click("PokerRoomsTile");
  WaitFor("CashGamesTile");
  Run(1s);
  Snapshot("dashboard-poker");
  PressBack();
  WaitFor("PlayNowTile");
  // The first press is used up by the change of tab; the dialog belongs to the next press, made on
  // the main tab.
  EXPECT_FALSE(Shows("Done Playing?"));

  PressBack();
  Click("Play More");
  WaitUntilGone("Done Playing?");
  EXPECT_FALSE(quit);
  PressBack();
  Click("Exit Game");
  EXPECT_TRUE(quit);
}

// One press goes back one step, whatever answers it; the exit dialog is never its second answer.
TEST_F(DashboardJourney, OnePressOfTheBackKeyLeavesAScreenAndDoesNothingMore) {
  // The clicks that open a screen, in order, and an element that proves it is open. The last entry
  // goes through the poker tab, so leaving its screen does not lead straight to the main tab.
  const std::vector<std::pair<std::vector<std::string>, std::string>> screens{
      {{"ShopButton"}, "ChipsTab"},
      {{"SettingsButton"}, "SettingsScreen"},
      {{"PokerRoomsTile", "CashGamesTile"}, "SelectYourStakesLobby/PlayButton"},
  };
  for (const auto& [clicks, shown] : screens) {
    for (const std::string& click : clicks) Click(click);
    WaitFor(shown);
    Run(0.5s);
    PressBack();
    WaitUntilGone(shown);
    // A dialog opened late by the same press needs time to appear; checked at once, its absence
    // would prove nothing.
    Run(1s);
    EXPECT_FALSE(Shows("Done Playing?")) << shown;
    // Expectations do not end the test, so a dialog that did appear is closed here to give the
    // next screen a proper start.
    if (Shows("Done Playing?")) Click("Play More");
    // A screen opened from the poker tab returns to that tab, and a further press leads to the
    // main one.
    if (!Shows("PlayNowTile")) PressBack();
    WaitFor("PlayNowTile");
    EXPECT_FALSE(Shows("Done Playing?")) << shown;
  }
}

// The exit dialog is the one question whose no cannot be taken back: the back key keeps the player in the game.
TEST_F(DashboardJourney, TheBackKeyOnTheExitDialogStaysInTheGame) {
  bool quit = false;
  const Subscription quitting = application.QuitRequested.Subscribe([&] { quit = true; });
  PressBack();
  WaitFor("Done Playing?");
  Run(0.5s);
  PressBack();
  WaitUntilGone("Done Playing?");
  Run(1s);
  EXPECT_FALSE(quit);
  // The key asks again, and only the button quits.
  PressBack();
  WaitFor("Done Playing?");
  Run(0.5s);
  Click("Exit Game");
  EXPECT_TRUE(quit);
}

TEST_F(DashboardJourney, ChipsFlyToTheCounterWhichThenCountsUpButFallsAtOnce) {
  // The starting value must have settled, or a count still under way would be taken for the
  // effect's.
  WaitForShownBalance("chip");
  const std::int64_t before = ShownChips();
  bool landed = false;
  // The balance changes in the landing callback, not at the start of the flight, so the counter
  // has no reason to move while the chips are in the air.
  Service<IBalanceFXService>().TriggerChips({640, 460}, [&] {
    Service<IBalanceModel>().AdjustBalance(50'000);
    landed = true;
  });
  Run(0.4s);
  Snapshot("chips-effect");
  WaitUntil(
      "the chips to land", [&] { return landed; }, 2s);
  // Shortly after landing the counter must be between the two values: from 10,000 it may show
  // 10,001 to 59,999, but neither end.
  Run(0.2s);
  EXPECT_THAT(ShownChips(), AllOf(Gt(before), Lt(before + 50'000)));

  // The model now holds 50,000 more than at first, so taking 50,001 leaves one less. No time runs
  // before the check, which proves that a fall is not animated.
  Service<IBalanceModel>().AdjustBalance(-50'001);
  EXPECT_EQ(ShownChips(), before - 1);
  WaitUntilGone("ChipsParticleEffect", 2s);
  // The count-up that was interrupted must not write its higher values over the new balance later.
  EXPECT_EQ(ShownChips(), before - 1);
}

TEST_F(DashboardJourney, AnAdjustmentWhoseAnswerWasLostCountsOnceWhenRetried) {
  const std::int64_t before = BackendBalance("chip");
  std::vector<std::int64_t> results;
  const auto adjust = [&] {
    Service<IBalanceService>().UpdateBalanceAsync({.Increment = -500, .Source = "test"},
                                                  [&](std::int64_t amount) { results.push_back(amount); });
  };
  // The adjustment reaches the backend and its answer is dropped, so the client cannot tell
  // whether it was booked.
  FailRequests("/adjustment/", {Fault::Kind::AnswerLost});
  adjust();
  WaitFor("We couldn't update your chips balance. Would you like to try again?");
  // The fault must go before the retry, or the second answer would be lost as well.
  network.SetFaults({});
  Click("Retry");
  WaitUntilGone("Retry");

  // The body holds characters with a meaning in a URL: the help link must carry "&" as %26 and the
  // space as %20.
  FailRequests("/adjustment/", {Fault::Kind::Answer, {.Status = 400, .Body = "a&b c"}});
  adjust();
  Click("Need help?");
  // One result for each adjustment: the retried one reports the new balance and the refused one
  // -1. Booked twice, the first would have been 1000 lower instead of 500.
  EXPECT_THAT(results, ElementsAre(before - 500, -1));
  EXPECT_EQ(BackendBalance("chip"), before - 500);
  EXPECT_THAT(device.openedUrls, ElementsAre(AllOf(HasSubstr("field31=" + UserId()), HasSubstr("field44=a%26b%20c"))));
}

TEST_F(DashboardJourney, AContributionRaisesTheLevelAndBringsItsRewards) {
  std::map<std::string, std::int64_t> rewarded;
  const Subscription levelling =
      Service<IProgressionsModel>().ProgressionLevelUp.Subscribe([&](const auto&, const auto& rewards) {
        // Adds up by balance type, since one level-up may bring several rewards of the same type.
        // The cast to a reference throws if a reward holds another kind of product.
        for (const RewardModel& reward : rewards) {
          const auto& product = dynamic_cast<const VlxRewardProduct&>(*reward.Product);
          rewarded[product.BalanceType()] += product.BalanceAmount();
        }
      });
  const std::int64_t before = BackendBalance("chip");
  // Ten more than the level's maximum, so the contribution passes it even from no progress.
  const int needed = Service<IProgressionsModel>().GetProgression("global-vlx")->Max;
  Service<IProgressionsService>().ContributeProgression("global-vlx", needed + 10);
  WaitFor("LevelWidget/2");
  EXPECT_GT(rewarded["chip"], 0);
  EXPECT_EQ(rewarded["chip"], BackendBalance("chip") - before);
}

TEST_F(DashboardJourney, TheLevelUpPopupGroupsChipsButNotGold) {
  // Shown directly with made-up values, so no real level-up or booking is behind it.
  Service<IPopupService>().ShowModalScreen("LevelUp_popup", false, LevelUpPopupParams{12, 150'000, 1500});
  WaitFor("LevelUp_popup/150,000");
  EXPECT_TRUE(Shows("LevelUp_popup/1500"));
  Run(1s);
  Snapshot("level-up");
  Click("ContinueButton");
  WaitUntilGone("LevelUp_popup");
}

TEST_F(DashboardJourney, TheMusicFadesOutFromWhereverItHasGot) {
  Run(2s);
  const AudioSource& music = Service<KSTAudioSources>().Music;
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Volume, 1);

  Service<IMusicController>().StopMainMusic();
  Run(1.5s);
  Service<IMusicController>().PlayMainMusic();
  Run(0.5s);
  // The fade-in gains about 1 in a second, so half a second gives 0.5; the tolerance allows for
  // the length of a step.
  EXPECT_NEAR(music.Volume, 0.5, 0.02);
  // The second stop comes in the middle of the fade-in, so the fade-out has to start at half
  // volume and still end in silence.
  Service<IMusicController>().StopMainMusic();
  Run(1.1s);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(DashboardJourney, TheMachineButtonCountsTheFreeDropAndLeadsToTheMachineAndBack) {
  EXPECT_EQ(TextOf("FreeDropsBadge"), "1");
  EXPECT_TRUE(Shows("BallDropTile/Your free drop is ready!"));
  Snapshot("dashboard-free-drop");

  Click("BallDropTile");
  WaitForState(KSTState::VOVIDAVOVAZ_MACHINE);
  // Looks the button up anew at each poll, as the same condition serves before and after the drop.
  const auto dropReady = [&] { return *Get<Button>("DropButton").interactable; };
  WaitUntil("the machine to open", dropReady, 20s);
  // Read once the machine is open and before the drop, so that a rise can come from the prize.
  const std::int64_t chips = BackendBalance("chip");
  Click("DropButton");
  WaitUntil(
      "the prize", [&] { return BackendBalance("chip") > chips; }, 20s);
  WaitUntil("the machine to be ready again", dropReady, 20s);
  Click("MachineBackButton");

  WaitForState(KSTState::DASHBOARD);
  ReachDashboard();
  // With no free drop left the badge disappears rather than showing a zero.
  EXPECT_FALSE(Shows("FreeDropsBadge"));
  EXPECT_TRUE(Shows("BallDropTile/Drop for the jackpot"));
}

TEST_F(DashboardJourney, LeftAloneTheDashboardTheLobbyAndTheShopComeToRestAndMoveAgainAtATouch) {
  // Compares two captures taken 1.5 seconds apart, byte for byte, so even a faint pulse counts as
  // movement. Calling it runs the clock.
  const auto staysStill = [&] {
    const std::string before = stage.CaptureScreenshot();
    Run(1.5s);
    return stage.CaptureScreenshot() == before;
  };
  // The hourly bonus waits to be collected, and its glow pulses.
  WaitFor("HourlyBonusText/COLLECT!");
  QTest::mouseMove(&stage.Window(), {640, 600});
  Step();
  EXPECT_FALSE(staysStill());
  Run(Stage::RestAfter);
  EXPECT_TRUE(staysStill());
  // Goes to another point than the first move, so that the pointer really travels.
  QTest::mouseMove(&stage.Window(), {600, 620});
  Step();
  EXPECT_FALSE(staysStill());

  Click("PlayNowTile");
  WaitFor("SelectYourStakesLobby");
  Run(Stage::RestAfter);
  EXPECT_TRUE(staysStill());
  Click("ShopButton");
  WaitFor("ChipsTab");
  Run(Stage::RestAfter);
  EXPECT_TRUE(staysStill());
}

TEST_F(DashboardJourney, APayloadThatNamesNoOtherSubscreenLeavesNoSpinner) {
  // The name of the main tab and a name that no subscreen has must both end at a usable dashboard.
  for (const char* const name : {DashboardSubScreenNames::Home, "NOWHERE"}) {
    Service<IOrchestrator>().Fire(KSTTrigger::RESTART);
    WaitForState(KSTState::LOADING_DASHBOARD);
    // The reload has already asked for the dashboard; a trigger that is refused still leaves its payload.
    EXPECT_ANY_THROW(Service<IOrchestrator>().Fire(KSTTrigger::LOAD_DASHBOARD, "", "",
                                                   {{DashboardSubScreenNames::SubScreenPayloadKey, name}}));
    ReachDashboard();
  }
}

}  // namespace
}  // namespace vorlix
