// The hook of a quick-play button: it chooses a ring game of Texas Hold'em and reports where the way to it began.
#include "modules/analytics/view/LobbyButtonHooks.h"
#include "modules/poker/PokerModel.h"
#include "modules/signals/PokerSignals.h"
#include "platform/runtime/SignalBus.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

// The bus and the poker model are bound before the scene starts, so that hooks created later find
// them when they are injected.
class LobbyButtonHooksTest : public SceneTest {
protected:
  LobbyButtonHooksTest() {
    scene->Services().BindInstance(bus);
    scene->Services().BindInstance(poker);
    scene->Start();
  }
  // The scene belongs to the base class and would outlive this class's members. Dropping it here
  // destroys the hooks while the bus and the model they point to still exist.
  ~LobbyButtonHooksTest() override { scene.reset(); }

  SignalBus bus;
  PokerModel poker;
};

TEST_F(LobbyButtonHooksTest, QuickPlayChoosesARingGameWithoutRoomOptionsAndReportsItsPlace) {
  // Each value starts as something other than what the button sets, so a forgotten assignment
  // makes a check below fail.
  poker.GameName = "Tournament";
  poker.GameType = "Omaha";
  poker.IsTournament = true;
  poker.PokerRoomOptions = PokerMatchOptionDTO{};
  std::vector<std::string> triggers;
  const Subscription reported = bus.Subscribe<PokerTableTriggerSignal>(
      [&](const PokerTableTriggerSignal& signal) { triggers.push_back(signal.FromWhere + " " + signal.Trigger); });

  QQuickItem& button = scene->Instantiate<QQuickItem>("QuickPlayButton");
  Step();
  button.findChild<PlayNowTrigger*>("PlayNowHook")->OnClick("dashboard");

  EXPECT_EQ(poker.GameName, "Ring");
  EXPECT_EQ(poker.GameType, "TexasHoldem");
  EXPECT_FALSE(poker.IsTournament);
  EXPECT_FALSE(poker.PokerRoomOptions);
  EXPECT_THAT(triggers, testing::ElementsAre("dashboard tile"));
}

}  // namespace
}  // namespace vorlix
