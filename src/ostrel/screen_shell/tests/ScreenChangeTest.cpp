/*
 * Drives a started shell through screen changes and checks what the player sees, what the model
 * reports and which events come. Callbacks made with `Note` append to the fixture's `calls`, so
 * that list holds the events in the order in which they came. Requests take effect over time: the
 * tests use `Step` to look at a change partway and `Settle` to let it finish.
 */
#include <nlohmann/json.hpp>

#include "ostrel/assets/IInitializableAsset.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/screen_shell/ScreenManagementMonoInstaller.h"
#include "ostrel/screen_shell/tests/ShellTest.h"
#include "ostrel/screens/IInfoLoadingService.h"
#include "ostrel/screens/ScreenTasks.h"
#include "ostrel/subscreens/ISubScreenSelector.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using ScreenChangeTest = ShellTest;

TEST_F(ScreenChangeTest, TheFirstScreenShowsTheLoadingLine) {
  EXPECT_EQ(Model().CurrentScreenId(), ScreenManagementMonoInstaller::LoadAssetsScreenName);
  auto& info = scene->Services().Get<IInfoLoadingService>();
  const Subscription changes = info.LoadingStatusChanged.Subscribe([this](auto&&...) { Note("changed")(); });
  info.SetLoadingStatus("Downloading assets: 64%", LoadingStatus::IN_PROGRESS);
  // The same text and status again must raise nothing, which is why one call is expected below.
  info.SetLoadingStatus("Downloading assets: 64%", LoadingStatus::IN_PROGRESS);
  Settle();
  Snapshot("first-screen");
  EXPECT_EQ(calls.size(), 1U);
  // The bar takes its value from the end of the message: "64%" gives 64 / 100 = 0.64.
  EXPECT_DOUBLE_EQ(Get("LoadingBar").property("value").toDouble(), 0.64);

  info.SetLoadingStatus("", LoadingStatus::STOPPED);
  EXPECT_FALSE(Shows("LoadingLine"));
  info.SetLoadingStatus("Retrying in 3", LoadingStatus::RECONNECTING);
  EXPECT_EQ(TextOf("LoadingLine"), "Retrying in 3");
}

TEST_F(ScreenChangeTest, ALoadingScreenStandsInUntilItIsHidden) {
  Screens().ShowLoadingScreen("Unknown", Note("up"));
  Settle();
  Snapshot("loading-screen");
  EXPECT_FALSE(Model().CurrentScreenTransform());
  EXPECT_EQ(Model().CurrentScreenId(), "LoadAssets_screen");
  // There is no `Settle` after this call: with a loading screen already up, the callback has to
  // run within it.
  Screens().ShowLoadingScreen(Note("still up"));
  EXPECT_THAT(calls, ElementsAre("up", "still up"));

  Screens().ShowScreen("LobbyScreen");
  Settle();
  // The lobby has been requested and has settled, but the loading screen still stands over it
  // until it is hidden.
  EXPECT_FALSE(CanClick("To shop"));
  Screens().HideLoadingScreen();
  Step();
  EXPECT_TRUE(CanClick("To shop") && !Model().IsShowingLoadingScreen());
}

TEST_F(ScreenChangeTest, InputIsOffUntilTheLastRequestIsReadyAndEachKeepsItsId) {
  const Subscription loads = Screens().ScreenLoaded.Subscribe(Note("loaded"));
  Screens().ShowScreen("ComposedScreen");
  Popups().ShowModalScreen("NotePopup", true);
  Settle();
  // The screen can be seen before it is ready: `ScreenLoaded` has not come and input stays off
  // until the `Slow` model is released.
  EXPECT_TRUE(Shows("ComposedScreen/PrizeContent") && calls.empty() && !stage.IsInputEnabled());
  EXPECT_EQ(Model().CurrentScreenId(), "ComposedScreen");

  Get<IInitializableAssetModel>("Slow").BecomeReady();
  Step(2);
  EXPECT_TRUE(calls.size() == 1 && stage.IsInputEnabled());
}

TEST_F(ScreenChangeTest, AScreenThatIsReplacedBeforeItIsReadyGivesInputBack) {
  // Nothing releases the `Slow` model here, so input has to come back through the second request
  // alone.
  Screens().ShowScreen("ComposedScreen");
  Step();
  Screens().ShowScreen("LobbyScreen");
  Click("To shop");
}

TEST_F(ScreenChangeTest, AnAbortedLoadBringsThePreviousScreenBack) {
  Screens().ShowScreen("LobbyScreen");
  Settle();
  const auto task = scene->Services().Create<ScreenLoadTask>("PrizeContent");
  const Subscription completions = task->Completed.Subscribe([this](ITask&) { Note(Model().CurrentScreenId())(); });
  task->Execute();
  // The load is still running, so the abort leads back to the lobby and completes there. The
  // second run of the same task must forget the abort and end on `PrizeContent`.
  task->Abort();
  Settle();
  task->Execute();
  Settle();
  EXPECT_THAT(calls, ElementsAre("LobbyScreen", "PrizeContent"));
}

TEST_F(ScreenChangeTest, SubscreensFollowClicksAndTheBackKeyRetracesThem) {
  auto& selector = scene->Services().Get<ISubScreenSelector>();
  // Subscribed before the screen is shown. The expected list has no "earlier" in it, so this
  // listener must hear none of the lobby's subscreen changes.
  const Subscription earlier = selector.SubscreenChanged.Subscribe([this](auto&) { Note("earlier")(); });
  Screens().ShowScreen("LobbyScreen");
  Settle();
  EXPECT_TRUE(selector.IsAtDefaultSubscreen() && !Shows("Rules"));
  EXPECT_THROW(selector.SelectScreen("bar"), std::invalid_argument);
  const Subscription changes = selector.SubscreenChanged.Subscribe([this](const std::string& id) { Note(id)(); });

  // Home is already selected, so this click adds nothing to `calls`.
  Click("To home");
  Click("To shop");
  Settle();
  Click("To rules");
  EXPECT_FALSE(Shows("Bar") || Shows("Home") || Shows("ShopPage"));
  Popups().ShowMessageDialog("In the way", "");
  // The first press closes the dialog, the second goes from rules to shop and the third from shop
  // to home. The fourth finds nothing left to retrace and adds no change.
  for (int press = 0; press < 4; ++press) {
    Settle();
    PressBack();
  }
  EXPECT_THAT(calls, ElementsAre("shop", "rules", "shop", "home"));
  EXPECT_TRUE(Shows("Bar") && Shows("Home"));
}

TEST_F(ScreenChangeTest, ASubscreenIsCreatedOnceAndNotAfterItsScreen) {
  Screens().ShowScreen("LobbyScreen");
  Settle();
  auto& selector = scene->Services().Get<ISubScreenSelector>();
  selector.SelectScreen("shop");
  // Selected again before the first selection has settled: a second page would show "To rules"
  // twice.
  selector.SelectScreen("shop");
  Settle();
  EXPECT_EQ(std::ranges::count(Texts(), "To rules"), 1);

  selector.SelectScreen("home");
  Screens().ShowScreen("PrizeContent");
  Step();
  // The lobby is being replaced by now, so a late selection must not bring up its page.
  selector.SelectScreen("shop");
  Settle();
  EXPECT_FALSE(Shows("ShopPage"));
}

struct MockOrchestrator : IOrchestrator {
  MOCK_METHOD(void, Fire, (std::string, std::string, std::string, Payload), (override));
  MOCK_METHOD(const std::string&, State, (), (const, override));
  MOCK_METHOD(const std::string&, LastLocation, (), (const, override));
  MOCK_METHOD(const std::string&, LastDestination, (), (const, override));
  MOCK_METHOD(const Payload&, LastPayload, (), (const, override));
};

TEST_F(ScreenChangeTest, AGuardedTriggerFiresOnlyWhileItsFeatureIsOn) {
  Container& container = scene->Services();
  container.Bind<FeatureConfigModel>().As<IFeatureConfigModel>();
  container.Bind<MockOrchestrator>().As<IOrchestrator>();
  // Without `Times`, each expectation stands for exactly one call. "Play" is clicked twice, so a
  // trigger that fired while the feature was off would fail the test.
  EXPECT_CALL(container.Get<MockOrchestrator>(), Fire("LOGOUT", "lobby", "", testing::_));
  EXPECT_CALL(container.Get<MockOrchestrator>(), Fire("LOAD_ROOM", "lobby", "", testing::_));
  scene->Instantiate("PlayButtons");

  Click("Leave");
  Click("Play");
  Settle();
  EXPECT_EQ(TextOf("Canvas_UI_MultiusePopup"), "Poker Feature not available. OK");
  Click("OK");
  container.Get<FeatureConfigModel>().Update({{"poker.on", true}});
  Click("Play");
}

}  // namespace
}  // namespace vorlix
