// The way from a lobby to a table, and what meets the player there between their turns: the room's loading time, the
// chip sale offered while folded, and a level-up that waits until it costs the player no turn.
#include "modules/poker/PokerModel.h"
#include "modules/rooms/IRoomActivationService.h"
#include "modules/rooms/internal/RoomAnalyticsService.h"
#include "modules/signals/PokerSignals.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "platform/runtime/SignalBus.h"
#include "platform/storage/Preferences.h"
#include "tests/harness/TestLog.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

using sandbox::holdem::Move;

class RoomJourney : public TableTest {
protected:
  /// Opens a lobby from the dashboard's tile and presses its play button; gives the table that the lobby chose.
  std::string PressPlayIn(const char* tile) {
    Click("PokerRoomsTile");
    Click(tile);
    WaitUntil("the lobby's offer", [&] { return CanClick("PlayButton"); });
    Click("PlayButton");
    const auto& chosen = Service<PokerModel>().PokerRoomOptions;
    return chosen ? chosen->table_config_id.value_or("") : "";
  }

  void SitDownAtARingTable() {
    PressPlayIn("CashGamesTile");
    WaitForState(KSTState::ROOM);
    WaitUntil(
        "a seat at the table", [&] { return Table().ownSeat->IsVisible(); }, 60s);
  }

  void LeaveTable() {
    Click("TableMenuButton");
    Click("LobbyButton");
    Click("YES");
    WaitForState(KSTState::DASHBOARD);
  }

  /// The bots check or call whatever comes, so that a hand goes on to its end.
  void LetTheBotsPlayOn() {
    sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView&) { return Move{Move::Kind::Call}; });
  }

  /// Every hand dealt in is worth the hundred points that a new player needs for level 2; the rules are read at start.
  void LetTheFirstHandEarnALevel() {
    sandbox->BackDoor().SetFeatureConfig("poker.xp", Json::parse(R"({"multiplier": 0, "bonus_dealt_in": 100,
        "bonus_win": 0, "max_xp_match": 100, "bonus_won_pot": [], "virtualFeesXp": []})"));
    Quit();
    ReachDashboard();
  }

  /// Whether the player is in a hand that is still being played, and has a turn to come in it.
  bool InALiveHand() {
    const GameStatePtr state = Service<PokerModel>().State();
    return state && !state->hand_has_ended && state->playing && state->stack > 0;
  }

  bool ItsThePlayersTurn() { return CanClick("CheckButton") || CanClick("CallButton"); }

  void CheckOrCall() {
    if (CanClick("CheckButton")) {
      Click("CheckButton");
    } else if (CanClick("CallButton")) {
      Click("CallButton");
    }
  }

  /// Checks or calls at each turn until the table's first hand is over.
  void PlayTheFirstHand() {
    WaitUntil(
        "the first hand to end",
        [&] {
          CheckOrCall();
          return Truth().HandsDealt > 0 && Truth().HandHasEnded;
        },
        180s);
  }

  int Level() {
    const Progression* const progression =
        Service<IProgressionsModel>().GetProgression(Service<ProgressionsConfig>().DefaultId);
    return progression ? progression->Level : 0;
  }

  RoomAnalyticsService& RoomAnalytics() {
    return dynamic_cast<RoomAnalyticsService&>(Service<IRoomAnalyticsService>());
  }
  /// What the room's analytics know of the last request.
  std::string Requested(std::string_view key) {
    const PayloadValue* const value = RoomAnalytics().CommonData.Find(key);
    return value ? value->ToString() : "";
  }
};

TEST_F(RoomJourney, EachRoomIsTimedFromThePlayButtonOfItsLobbyAndNamedAfterItsTable) {
  // Long enough on the dashboard that a time counted from the start of the game would show.
  Run(40s);

  const Seconds pressed = clock.RealTime();
  const std::string ring = PressPlayIn("CashGamesTile");
  ASSERT_THAT(ring, testing::StartsWith("ring-"));
  WaitForState(KSTState::ROOM);
  WaitUntil(
      "the ring room's loading time", [&] { return TestLog::Contains(fmt::format("ROOM ({}) LOADING TIME", ring)); },
      60s);
  const double took = (clock.RealTime() - pressed).count();
  const float stored = Service<Preferences>().GetFloat(ring + "_LastLoadingMs", -1);
  EXPECT_GT(stored, 0);
  EXPECT_LE(stored, took);
  EXPECT_EQ(Requested("room_id"), ring);
  EXPECT_EQ(Requested("from_where"), "SelectYourStakes");
  ASSERT_TRUE(RoomAnalytics().StartedLoadMs);
  EXPECT_EQ(*RoomAnalytics().StartedLoadMs, static_cast<int>(std::floor(stored * 1000)));

  // Back on the dashboard the room has been left, and the next, from the other lobby, is timed from its own request.
  LeaveTable();
  EXPECT_EQ(Service<IRoomActivationModel>().CurrentLocation(), IRoomActivationModel::DashboardLocationId);
  Run(20s);
  const Seconds pressedAgain = clock.RealTime();
  const std::string sitNGo = PressPlayIn("SitNGoTile");
  ASSERT_THAT(sitNGo, testing::StartsWith("sng-"));
  WaitUntil(
      "the Sit-n-Go's loading time", [&] { return TestLog::Contains(fmt::format("ROOM ({}) LOADING TIME", sitNGo)); },
      120s);
  const float storedAgain = Service<Preferences>().GetFloat(sitNGo + "_LastLoadingMs", -1);
  EXPECT_GT(storedAgain, 0);
  EXPECT_LE(storedAgain, (clock.RealTime() - pressedAgain).count());
  EXPECT_EQ(Requested("from_where"), "SitNGo");
  ASSERT_TRUE(RoomAnalytics().StartedLoadMs);
  EXPECT_EQ(*RoomAnalytics().StartedLoadMs, static_cast<int>(std::floor(storedAgain * 1000)));
  EXPECT_FALSE(TestLog::Contains("ROOM () LOADING TIME"));
}

TEST_F(RoomJourney, AFoldedPlayerIsOfferedTheBigChipSaleAndGetsItsChips) {
  SitDownAtARingTable();
  LetTheBotsPlayOn();
  WaitUntil(
      "the player's turn", [&] { return CanClick("FoldButton"); }, 120s);
  Click("FoldButton");
  WaitFor("ChipSaleButton");
  EXPECT_TRUE(Shows("10,000,000 chips for $4.99"));
  Run(1s);
  Snapshot("table-chip-sale");
  // The hand goes on: the offer covers nothing of it.
  for (const QQuickItem* const needed : WhatTheHandNeeds())
    EXPECT_FALSE(Overlap(*Table().resultView, *needed)) << needed->objectName().toStdString();

  const std::int64_t chips = BackendBalance("chip");
  const std::int64_t counted = Service<IBalanceModel>().GetBalance(KSTBalanceType::CHIP);
  Click("ChipSaleButton");
  WaitFor("Would you like to purchase Big Chip Sale for 4.99 USD?");
  Click("Purchase");
  WaitFor("PaymentPay");
  Click("PaymentPay");
  WaitFor("Your chips are in your account!");
  Click("OK");
  WaitUntil("the sale's chips", [&] { return BackendBalance("chip") == chips + 10'000'000; });
  const auto shown = [&] { return Service<IBalanceModel>().GetBalance(KSTBalanceType::CHIP); };
  WaitUntil("the sale's chips on the player's balance", [&] { return shown() == counted + 10'000'000; });
  Run(3s);
  EXPECT_EQ(shown(), counted + 10'000'000);
}

TEST_F(RoomJourney, TheChipSalesChipsReachTheDashboardWhenTheTableClosesUnderThePaymentSheet) {
  SitDownAtARingTable();
  LetTheBotsPlayOn();
  WaitUntil(
      "the player's turn", [&] { return CanClick("FoldButton"); }, 120s);
  Click("FoldButton");
  WaitFor("ChipSaleButton");
  Click("ChipSaleButton");
  WaitFor("Would you like to purchase Big Chip Sale for 4.99 USD?");
  Click("Purchase");
  WaitFor("PaymentPay");

  // The sheet lies above the table, so the table goes as its own leave sends it, not by a click through the sheet.
  Service<SignalBus>().Fire(PokerTableExitSignal{});
  Service<IOrchestrator>().Fire(KSTTrigger::LOAD_DASHBOARD, "", "", {});
  WaitForState(KSTState::DASHBOARD);
  const std::int64_t chips = BackendBalance("chip");
  const auto shown = [&] { return Service<IBalanceModel>().GetBalance(KSTBalanceType::CHIP); };
  ASSERT_EQ(shown(), chips);

  Click("PaymentPay");
  WaitFor("Your chips are in your account!");
  Click("OK");
  WaitUntil("the sale's chips", [&] { return BackendBalance("chip") == chips + 10'000'000; });
  WaitUntil("the sale's chips on the dashboard's balance", [&] { return shown() == chips + 10'000'000; });
  Run(3s);
  EXPECT_EQ(shown(), chips + 10'000'000);
}

TEST_F(RoomJourney, ALevelUpAtTheEndOfAHandGivesWayWhenThePlayersTurnComes) {
  LetTheFirstHandEarnALevel();
  SitDownAtARingTable();
  LetTheBotsPlayOn();
  PlayTheFirstHand();
  WaitFor("Level up!", 60s);
  EXPECT_TRUE(Shows("LevelUp_popup/50,000"));
  Run(1s);
  Snapshot("table-level-up-after-hand");

  // The player leaves the popup open; at the next turn the buttons are theirs, with the time to use them.
  const int hand = Truth().HandsDealt;
  WaitUntil(
      "the player's turn in the next hand",
      [&] { return Truth().HandsDealt > hand && Service<PokerModel>().IsTimerActive(); }, 120s);
  WaitUntil(
      "the action buttons", [&] { return ItsThePlayersTurn(); }, 2s);
  EXPECT_FALSE(Shows("Level up!"));
  CheckOrCall();
  // While the player's hand goes on, it stays out of the way.
  for (int frames = 0; frames < 300; ++frames) {
    CheckOrCall();
    Run(0.05s);
    ASSERT_FALSE(Shows("Level up!"));
  }
  EXPECT_EQ(Level(), 2);
}

TEST_F(RoomJourney, ALevelUpThatArrivesDuringAHandWaitsThroughTheFoldUntilTheHandIsOver) {
  LetTheFirstHandEarnALevel();
  SitDownAtARingTable();
  LetTheBotsPlayOn();
  // The answer with the level comes late, when the next hand is under way.
  FailRequests("/progression/v1/user", {.kind = Fault::Kind::Late, .delay = 9s}, 1);
  PlayTheFirstHand();
  WaitUntil(
      "the level, in the next hand", [&] { return Level() == 2; }, 60s);
  ASSERT_TRUE(InALiveHand());

  // While the hand dealt to the player goes on, before their fold and after it, the popup waits.
  const auto dealtIntoALiveHand = [&] {
    const GameStatePtr state = Service<PokerModel>().State();
    return state && !state->hand_has_ended && state->dealt_into_round;
  };
  while (dealtIntoALiveHand()) {
    ASSERT_FALSE(Shows("Level up!"));
    if (ItsThePlayersTurn()) {
      Snapshot("table-level-up-held");
      Click("FoldButton");
    }
    Run(0.05s);
  }
  WaitFor("Level up!", 10s);
  EXPECT_TRUE(Shows("LevelUp_popup/50,000"));
  Click("ContinueButton");
  WaitUntilGone("Level up!");
}

}  // namespace
}  // namespace vorlix
