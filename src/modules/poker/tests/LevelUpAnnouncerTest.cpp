/*
 * Tests two parts that meet in the popup service: LevelUpAnnouncer, which opens the level-up
 * popup, and PopupsWaitForTheHand, which holds unasked popups back during a hand. RecordedModals
 * takes the service's place, keeping the parameters of the popups shown and counting the holds
 * alive. See puts a snapshot into a real PokerModel, whose StateChanged makes the hold follow at
 * once. A change of the orchestrator's state raises nothing and is noticed at the next frame or
 * snapshot.
 */
#include "modules/poker/internal/LevelUpAnnouncer.h"
#include "modules/poker/internal/PopupsWaitForTheHand.h"
#include "modules/poker/tests/ConnectionFixture.h"
#include "modules/signals/PokerSignals.h"
#include "ostrel/orchestration/KSTState.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Text = const std::string&;

/// Records the unasked popups, and whether a hold is kept on them.
struct RecordedModals final : IPopupService {
  // Shows at once even while a hold is kept, since holds are merely counted here. any_cast throws
  // on parameters of another type, which fails the test.
  void ShowUnaskedModalScreen(Text, std::any parameters, Action onShown, bool) override {
    shown.push_back(std::any_cast<LevelUpPopupParams>(parameters));
    onShown();
  }
  // The count falls when the returned subscription ends, so a 2 would mean a second hold taken
  // while the first was still alive.
  Subscription HoldUnasked() override {
    ++holds;
    return Subscription([this] { --holds; });
  }
  void ShowModalScreen(Text, bool, std::any, Action, bool) override {}
  void ShowMessageDialog(Text, Text, Text, Action, Action, bool) override {}
  void ShowYesNoDialog(Text, Text, Text, Text, Action, Action, Action, DialogOptions) override {}
  void ShowThreeOptionsDialog(Text, Text, Text, Text, Text, Action, Action, Action, Action) override {}
  void ShowContainerDialog(Text, Text, Text, QQuickItem*, Action, Action, bool, Action) override {}
  void ShowInputDialog(Text, Text, Text, Text, Text, QQuickItem*, Action, Action, Callback<Text>, Action,
                       Action) override {}
  void CloseAllModalScreens() override {}

  std::vector<LevelUpPopupParams> shown;
  int holds = 0;
};

// PopupsWaitForTheHand asks for nothing but State, which a test changes by writing `state`.
struct StateOnly final : IOrchestrator {
  void Fire(std::string, std::string, std::string, Payload) override {}
  const std::string& State() const override { return state; }
  const std::string& LastLocation() const override { return state; }
  const std::string& LastDestination() const override { return state; }
  const Payload& LastPayload() const override { return payload; }

  std::string state = KSTState::ROOM;
  Payload payload;
};

// The balance type and amount travel in the product's JSON attributes, where the sums are taken
// from.
RewardModel Reward(const char* balanceType, int amount) {
  const auto attributes = std::make_shared<Json>(Json{{"balanceType", balanceType}, {"balanceAmount", amount}});
  return {.Product = std::make_shared<VlxRewardProduct>(BaseStoreProduct::Fields{.Attributes = attributes})};
}

/// The own seat is 1.
struct Hand {
  // The defaults describe a live hand with the player dealt in and another seat to act, so a case
  // names only what differs.
  bool dealtIn = true;
  bool playing = true;
  std::int64_t stack = 5000;
  bool ended = false;
  int activeSeat = 2;
};

class LevelUpAnnouncerTest : public PlatformTest {
protected:
  void See(const Hand& hand) {
    auto state = std::make_shared<GameStateDTO>();
    state->seat = 1;
    state->hand = {CardDTO{}, CardDTO{}};
    state->dealt_into_round = hand.dealtIn;
    state->playing = hand.playing;
    state->sitted = true;
    state->stack = hand.stack;
    state->hand_has_ended = hand.ended;
    state->active_seat = hand.activeSeat;
    // Actions are offered only at the own turn.
    if (hand.activeSeat == 1) state->available_actions = {20, 30};
    poker.SetState(std::move(state));
  }

  ProgressionsModel progressions;
  const ProgressionsConfig config{{.DefaultId = "main"}};
  RecordedModals popups;
  RecordedBalances balances;
  SignalBus signals;
  PokerModel poker;
  StateOnly orchestrator;
  const LevelUpAnnouncer announcer{progressions, config, popups, balances, signals};
  // Keeps references to members above and subscribes to the model as it is built, so it has to be
  // declared after them and goes before them.
  const PopupsWaitForTheHand waiting{popups, poker, orchestrator, loop};
};

TEST_F(LevelUpAnnouncerTest, SumsTheRewardsOfTheMainProgressionOnlyInAPopupThatTheGameOpensOfItself) {
  std::vector<LevelUpSignal> fired;
  const auto listening = signals.Subscribe<LevelUpSignal>([&](const auto& signal) { fired.push_back(signal); });

  // The chips add up to 500 + 70 = 570 and the gold to 2; the scratcher and the reward without a
  // product count toward neither.
  const std::vector rewards{Reward("chip", 500), Reward("gold", 2), Reward("chip", 70), Reward("scratcher", 1), {}};
  // Both progressions level up with the same rewards, so a popup for "side" would show as a second
  // entry in each list below.
  for (const char* const id : {"side", "main"})
    progressions.SetProgression(id, {.Level = 4, .Action = "up"}, true, rewards);
  EXPECT_THAT(popups.shown, ElementsAre(FieldsAre(4, 570, 2)));
  EXPECT_THAT(fired, ElementsAre(FieldsAre(570, 2)));
  // The chips are asked for without a balance id, which RecordedBalances notes as "default".
  EXPECT_THAT(balances.loaded, ElementsAre("default", "gold"));
}

TEST_F(LevelUpAnnouncerTest, UnaskedPopupsAreHeldWhileThePlayerIsDealtIntoALiveHandAtTheTable) {
  struct Case {
    const char* what;
    const char* state;
    Hand hand;
    bool held;
  };
  for (const Case& at : {
           Case{"in the hand", KSTState::ROOM, {}, true},
           Case{"in the hand, at the turn", KSTState::ROOM, {.activeSeat = 1}, true},
           Case{"folded, the hand played on", KSTState::ROOM, {.playing = false}, true},
           Case{"all in, the board to come", KSTState::ROOM, {.stack = 0}, true},
           Case{"not dealt in, as on joining mid-hand or sitting out",
                KSTState::ROOM,
                {.dealtIn = false, .playing = false},
                false},
           Case{"between hands", KSTState::ROOM, {.ended = true}, false},
           Case{"back on the dashboard, the last table's hand unfinished", KSTState::DASHBOARD, {}, false},
       }) {
    SCOPED_TRACE(at.what);
    // Has to be set before See, whose snapshot makes Follow read it at once.
    orchestrator.state = at.state;
    See(at.hand);
    // Lets the frame check run as well, which must neither drop the hold nor take another.
    Step();
    EXPECT_EQ(popups.holds, at.held ? 1 : 0);
    // The hand's end releases the hold without waiting for a frame, and the next case starts with
    // none.
    See({.ended = true});
    EXPECT_EQ(popups.holds, 0);
  }
}

TEST_F(LevelUpAnnouncerTest, TheHoldIsKeptOnceThroughTheHandAndEndsWhenThePlayerLeavesTheTable) {
  See({});
  See({.activeSeat = 1});
  See({.stack = 0, .activeSeat = 3});
  See({.playing = false});
  // Follow has run for four snapshots and runs again with the frames; its early return while a
  // hold is kept leaves the count at 1.
  Step(10);
  EXPECT_EQ(popups.holds, 1);

  // Leaving the table lets them through as well as the hand's end would, though no snapshot says so.
  orchestrator.state = KSTState::LOADING_DASHBOARD;
  // Follow is called by the frame subscription here, and cancels that very subscription together
  // with the hold.
  Step();
  EXPECT_EQ(popups.holds, 0);
}

}  // namespace
}  // namespace vorlix
