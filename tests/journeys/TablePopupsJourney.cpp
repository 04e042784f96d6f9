// What the game opens of itself at a table: it waits until the player's hand is over, one popup at a time, and never
// covers the player's turn.
#include <QPointer>

#include "modules/levels/view/LevelViews.h"
#include "modules/poker/PokerModel.h"
#include "ostrel/balance/IBalanceModel.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

using sandbox::holdem::Move;

class TablePopupsJourney : public TableTest {
protected:
  sandbox::SeatTruth OwnTruth() {
    const sandbox::TableTruth truth = Truth();
    return *std::ranges::find(truth.Seats, UserId(), &sandbox::SeatTruth::UserId);
  }

  /// The bots check or call whatever comes, so that a hand goes on to its end.
  void LetTheBotsPlayOn() {
    sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView&) { return Move{Move::Kind::Call}; });
  }

  /// Whether the player is in a hand that is still being played, and has a turn to come in it.
  bool InALiveHand() {
    const GameStatePtr state = Service<PokerModel>().State();
    return state && !state->hand_has_ended && state->playing && state->stack > 0;
  }

  /// Every hand dealt in is worth the hundred points that a new player needs for level 2; the rules are read at start.
  void LetTheFirstHandEarnALevel() {
    sandbox->BackDoor().SetFeatureConfig("poker.xp", Json::parse(R"({"multiplier": 0, "bonus_dealt_in": 100,
        "bonus_win": 0, "max_xp_match": 100, "bonus_won_pot": [], "virtualFeesXp": []})"));
    Quit();
    ReachDashboard();
  }

  void EmptyTheBank() {
    sandbox->BackDoor().SetBalance(UserId(), "chip", 0);
    Service<IBalanceModel>().AdjustBalance(-Service<IBalanceModel>().GetBalance());
  }

  bool ItsThePlayersTurn() { return CanClick("CheckButton") || CanClick("CallButton"); }
  void CheckOrCall() { Click(CanClick("CheckButton") ? "CheckButton" : "CallButton"); }

  /// Whether the player holds cards in a hand still being played, whether or not a turn of theirs is to come in it.
  bool DealtIntoALiveHand() {
    const GameStatePtr state = Service<PokerModel>().State();
    return state && !state->hand_has_ended && state->dealt_into_round;
  }

  /// The level that the level's popup shows, or nothing while none is in view.
  std::optional<std::string> LevelUpInView() {
    for (QQuickItem* item = Find("Level up!"); item; item = item->parentItem()) {
      if (const auto* const popup = qobject_cast<LevelUpPopupView*>(item)) return popup->levelValue().toStdString();
    }
    return std::nullopt;
  }

  /// Pushes the whole stack in with the raise panel's slider, as a player would.
  void GoAllIn() {
    if (!CanClick("RaiseButton")) return Click("AllInButton");
    Click("RaiseButton");
    Drag(Get<QQuickItem>("RaiseSlider"), {{0.5, 0.5}, {1.0, 0.5}, {1.5, 0.5}});
    ASSERT_EQ(TextOf("ConfirmRaiseButton"), "ALL IN");
    Click("ConfirmRaiseButton");
  }

  struct Watched {
    /// The times that the popup came into view, and whether one of them was while the player was dealt in.
    int appearances = 0;
    bool overTheHand = false;
    /// From the last of the hand's pots paid out, with the result panel up, to the popup in view.
    std::optional<Seconds> afterTheResult;
  };

  /// Plays the next hand dealt to the player, `move` at their first turn and checks or calls after, while the popup of
  /// `level` stays open, until it is in view again after the hand.
  Watched PlayAHandBesideTheLevelUp(const std::string& level, const std::function<void()>& move) {
    WaitUntil(
        "a hand dealt to the player", [&] { return DealtIntoALiveHand() && ItsThePlayersTurn(); }, 120s);
    Watched seen;
    bool inView = false;
    bool moved = false;
    std::optional<Seconds> resultDrawn;
    const Subscription payouts = Table().tableChips->animator->StateEntered.Subscribe([&](AnimatorState& state) {
      if (state.name == "Paid" && Service<PokerModel>().HandHasEnded()) resultDrawn = clock.RealTime();
    });
    WaitUntil(
        "the level's popup back after the hand",
        [&] {
          const bool now = LevelUpInView() == level;
          seen.appearances += now && !inView;
          seen.overTheHand |= now && DealtIntoALiveHand();
          inView = now;
          if (!now && ItsThePlayersTurn()) std::exchange(moved, true) ? CheckOrCall() : move();
          return now && resultDrawn && Shows("ResultHeadline");
        },
        120s);
    seen.afterTheResult = clock.RealTime() - *resultDrawn;
    return seen;
  }

  /// Sits out from the table's menu, and waits until no hand of the player's is in play.
  void SitOutAndEmptyTheStack() {
    Click("TableMenuButton");
    Click("SitOutButton");
    WaitUntil(
        "the player's hand to be over", [&] { return !OwnTruth().Playing || Truth().HandHasEnded; }, 120s);
    sandbox->TablesBackDoor().SetStack(Truth().MatchId, OwnTruth().Number, 0);
  }

  /// Plays the hand that the player is dealt to its end, folding, with nothing of the game's over it.
  void PlayTheNextHandAndExpectItUncovered(const char* held) {
    WaitUntil(
        "a hand dealt to the player", [&] { return InALiveHand(); }, 120s);
    bool acted = false;
    while (DealtIntoALiveHand()) {
      ASSERT_FALSE(Shows(held));
      ASSERT_FALSE(Service<IScreenModel>().ModalState());
      if (ItsThePlayersTurn()) {
        Click("FoldButton");
        acted = true;
      }
      Run(0.05s);
    }
    EXPECT_TRUE(acted);
  }

  /// Leaves the table as the player does: the table's menu, LOBBY and YES.
  void LeaveByTheMenu() {
    Click("TableMenuButton");
    Click("LobbyButton");
    WaitFor("Leave the table?");
    Click("YES");
    WaitForState(KSTState::DASHBOARD);
  }

  /// The level's popup comes once, there, and one click closes it for good.
  void ExpectTheLevelUpOnceOnTheDashboard(const std::string& level) {
    WaitUntil(
        "the level's popup", [&] { return LevelUpInView().has_value(); }, 30s);
    EXPECT_EQ(AppState(), KSTState::DASHBOARD);
    EXPECT_EQ(LevelUpInView(), level);
    Click("ContinueButton");
    WaitUntilGone("Level up!");
    Run(3s);
    EXPECT_FALSE(Shows("Level up!"));
  }
};

TEST_F(TablePopupsJourney, TheTopUpQuestionGivesWayToTheDealAndComesBackWhenThePlayersHandIsOver) {
  EnterTable();
  LetTheBotsPlayOn();
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  SitOutAndEmptyTheStack();
  WaitFor("Add 20K chips to your stack?", 120s);
  Click("YES");

  // Asked as the chips reach the table, and left open: the next deal puts it away for the length of the hand.
  WaitFor("Automatic top-up", 60s);
  PlayTheNextHandAndExpectItUncovered("Automatic top-up");
  WaitFor("Automatic top-up", 10s);
  Run(0.5s);
  Snapshot("table-top-up-after-the-hand");
  Click("YES");
  WaitUntilGone("Automatic top-up");
  EXPECT_FALSE(Service<IScreenModel>().ModalState());
}

TEST_F(TablePopupsJourney, AnOfferOfChipsWaitsBehindAnUnclaimedLevelUp) {
  LetTheFirstHandEarnALevel();
  EnterTable();
  LetTheBotsPlayOn();
  WaitUntil(
      "a hand dealt to the player", [&] { return InALiveHand(); }, 120s);
  SitOutAndEmptyTheStack();
  WaitFor("Level up!", 60s);

  // Broke in the bank as well, while the level's popup is up: the offer of chips is made, and waits its turn.
  WaitUntil(
      "the level's chips on the balance", [&] { return Service<IBalanceModel>().GetBalance() > 0; }, 10s);
  EmptyTheBank();
  const int hand = Truth().HandsDealt;
  WaitUntil(
      "the next hand", [&] { return Truth().HandsDealt > hand; }, 120s);
  Run(3s);
  EXPECT_TRUE(Shows("Level up!"));
  EXPECT_FALSE(Shows("BustoBuyButton"));

  Click("ContinueButton");
  WaitUntilGone("Level up!");
  WaitFor("BustoBuyButton", 10s);
}

TEST_F(TablePopupsJourney, AnOfferOfChipsThatTheLevelsRewardsHaveMadeNeedlessIsWithdrawn) {
  LetTheFirstHandEarnALevel();
  EnterTable();
  LetTheBotsPlayOn();
  WaitUntil(
      "a hand dealt to the player", [&] { return InALiveHand(); }, 120s);
  EmptyTheBank();
  // The level's chips reach the counter only some time after its popup has shown: by then the offer has been made.
  FailRequests("/user/" + UserId() + "/chip", {.kind = Fault::Kind::Late, .delay = 15s}, 1);
  SitOutAndEmptyTheStack();
  WaitFor("Level up!", 60s);
  const int hand = Truth().HandsDealt;
  WaitUntil(
      "the next hand", [&] { return Truth().HandsDealt > hand; }, 120s);
  Run(3s);
  ASSERT_EQ(Service<IBalanceModel>().GetBalance(), 0);
  WaitUntil(
      "the level's chips on the balance", [&] { return Service<IBalanceModel>().GetBalance() > 0; }, 30s);

  // Its turn comes with chips enough in the bank: the table tops up from them, and no offer is seen.
  Click("ContinueButton");
  WaitUntilGone("Level up!");
  WaitUntil(
      "the chips to reach the table", [&] { return OwnTruth().Stack + OwnTruth().PendingChips > 0; }, 60s);
  EXPECT_FALSE(Shows("BustoBuyButton"));
  EXPECT_EQ(AppState(), KSTState::ROOM);
}

TEST_F(TablePopupsJourney, TheLevelUpOpensOnceTheHandsResultHasBeenDrawnAndOneClickClosesIt) {
  LetTheFirstHandEarnALevel();
  EnterTable();
  LetTheBotsPlayOn();
  std::optional<Seconds> resultDrawn;
  bool coveredATurn = false;
  WaitUntil(
      "the level's popup",
      [&] {
        const bool shown = Shows("Level up!");
        if (InALiveHand()) coveredATurn |= shown;
        if (!shown && ItsThePlayersTurn()) Click(CanClick("CheckButton") ? "CheckButton" : "CallButton");
        if (!resultDrawn && Service<PokerModel>().HandHasEnded() && Shows("ResultHeadline"))
          resultDrawn = clock.RealTime();
        return shown;
      },
      120s);
  EXPECT_FALSE(coveredATurn);
  // The table has drawn who won what, and left a moment to read it.
  ASSERT_TRUE(resultDrawn);
  EXPECT_GE((clock.RealTime() - *resultDrawn).count(), 1.0);
  Run(0.5s);
  Snapshot("table-level-up-after-the-result");

  // One click answers, though it lands at the button's edge and the hand slips a little.
  Drag(Get<QQuickItem>("ContinueButton"), {{0.995, 0.5}, {0.993, 0.52}});
  Run(0.5s);
  EXPECT_FALSE(Shows("Level up!"));
}

TEST_F(TablePopupsJourney, AnOpenLevelUpGivesWayToEachHandDealtAndComesBackOnceAfterItsResultUntilClosed) {
  LetTheFirstHandEarnALevel();
  EnterTable();
  LetTheBotsPlayOn();
  WaitUntil(
      "the level's popup",
      [&] {
        if (ItsThePlayersTurn() && !Shows("Level up!")) CheckOrCall();
        return LevelUpInView().has_value();
      },
      120s);
  const std::string level = *LevelUpInView();

  // Left open, it gives way to each hand dealt to the player: not back at their fold, nor at their all-in with the
  // board still to come, but once that hand's result has been drawn and read.
  const std::pair<const char*, std::function<void()>> moves[] = {{"fold", [&] { Click("FoldButton"); }},
                                                                 {"all in", [&] { GoAllIn(); }}};
  for (const auto& [what, move] : moves) {
    SCOPED_TRACE(what);
    const Watched seen = PlayAHandBesideTheLevelUp(level, move);
    EXPECT_FALSE(seen.overTheHand);
    EXPECT_EQ(seen.appearances, 1);
    EXPECT_GE(seen.afterTheResult->count(), 1.0);
  }
  Run(0.5s);
  Snapshot("table-level-up-back-after-the-hand");

  // Closed, it never comes back; a level that the last hands reached may follow it.
  const QPointer<QQuickItem> closing = Find("Level up!");
  Click("ContinueButton");
  WaitUntil("the popup to close", [&] { return closing.isNull(); });
  const int hand = Truth().HandsDealt;
  bool cameBack = false;
  WaitUntil(
      "the next hand's end",
      [&] {
        cameBack |= LevelUpInView() == level;
        if (LevelUpInView()) Click("ContinueButton");
        if (ItsThePlayersTurn()) CheckOrCall();
        return Truth().HandsDealt > hand + 1;
      },
      180s);
  EXPECT_FALSE(cameBack);
}

TEST_F(TablePopupsJourney, AHeldLevelUpWaitsUntilTheTableMenuAndTheQuestionFromItAreClosed) {
  LetTheFirstHandEarnALevel();
  EnterTable();
  // The bots call until the player has made their move, and then fold, so that the hand ends with the menu open.
  auto fold = std::make_shared<std::atomic<bool>>(false);
  sandbox->TablesBackDoor().SteerBots(
      [fold](int, const sandbox::holdem::SeatView&) { return Move{*fold ? Move::Kind::Fold : Move::Kind::Call}; });
  const auto checkOrCall = [&] { Click(CanClick("CheckButton") ? "CheckButton" : "CallButton"); };
  WaitUntil(
      "the first hand's level",
      [&] {
        if (ItsThePlayersTurn() && !Shows("Level up!")) checkOrCall();
        return Shows("Level up!");
      },
      120s);
  const int first = Truth().HandsDealt;
  WaitUntil(
      "the player's turn in the next hand",
      [&] { return Truth().HandsDealt > first && InALiveHand() && ItsThePlayersTurn(); }, 120s);
  ASSERT_FALSE(Shows("Level up!"));
  *fold = true;
  checkOrCall();
  Click("TableMenuButton");
  WaitUntil(
      "the hand's end", [&] { return Service<PokerModel>().HandHasEnded(); }, 60s);

  // The hand is over, and its result drawn: the popup waits while the menu is open, and while the question is asked.
  Run(5s);
  EXPECT_FALSE(Shows("Level up!"));
  Click("LobbyButton");
  WaitFor("Leave the table?");
  Run(1s);
  EXPECT_FALSE(Shows("Level up!"));
  Click("NO");
  // The next hand may have been dealt to the player meanwhile: then it opens once that one is over.
  bool overTheHand = false;
  WaitUntil(
      "the level's popup",
      [&] {
        overTheHand |= Shows("Level up!") && DealtIntoALiveHand();
        if (ItsThePlayersTurn()) checkOrCall();
        return Shows("Level up!");
      },
      120s);
  EXPECT_FALSE(overTheHand);
  // The hands played meanwhile may have reached the next level, whose popup follows this one.
  const QPointer<QQuickItem> closing = Find("Level up!");
  Click("ContinueButton");
  Run(0.5s);
  EXPECT_TRUE(closing.isNull());
  EXPECT_EQ(AppState(), KSTState::ROOM);
}

TEST_F(TablePopupsJourney, ALevelUpThatGaveWayToAHandComesBackOnTheDashboardWhenThePlayerLeavesInThatHand) {
  LetTheFirstHandEarnALevel();
  EnterTable();
  LetTheBotsPlayOn();
  WaitUntil(
      "the first hand's level",
      [&] {
        if (ItsThePlayersTurn() && !LevelUpInView()) CheckOrCall();
        return LevelUpInView().has_value();
      },
      120s);
  const std::string level = *LevelUpInView();
  WaitUntil(
      "the next hand dealt to the player", [&] { return DealtIntoALiveHand() && ItsThePlayersTurn(); }, 120s);
  ASSERT_FALSE(Shows("Level up!"));
  LeaveByTheMenu();
  ExpectTheLevelUpOnceOnTheDashboard(level);
}

TEST_F(TablePopupsJourney, AnOfferOfChipsThatGivesWayToTheDealKeepsItsTimeForWhenItComesBack) {
  sandbox->BackDoor().SetFeatureConfig("poker.busto.seconds", 8);
  Quit();
  ReachDashboard();
  EnterTable(5);
  LetTheBotsPlayOn();
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  SitOutAndEmptyTheStack();
  WaitFor("Add 20K chips to your stack?", 120s);
  Click("YES");
  WaitFor("Automatic top-up", 60s);
  Click("YES");
  WaitUntil(
      "a hand dealt to the player", [&] { return InALiveHand(); }, 120s);

  // The bank is empty and the stack drops below a big blind, in the hand before the player's small blind: at the
  // hand's end the table offers the pack, and the next hand is dealt to the player all the same.
  WaitUntil(
      "the player's turn as the big blind",
      [&] {
        if (!ItsThePlayersTurn()) return false;
        const GameStateDTO& state = *Service<PokerModel>().State();
        if (state.seat == state.big_blind_seat) return true;
        Click("FoldButton");
        return false;
      },
      120s);
  EmptyTheBank();
  Click("FoldButton");
  WaitUntil(
      "the fold", [&] { return !OwnTruth().Playing; }, 10s);
  sandbox->TablesBackDoor().SetStack(Truth().MatchId, OwnTruth().Number, 150);
  WaitFor("BustoBuyButton", 60s);

  // It is still open when the player is dealt in, short of a blind but not all in: it gives way to the hand.
  std::string left;
  WaitUntil(
      "the offer to give way to the player's hand",
      [&] {
        if (Shows("BustoBuyButton")) left = TextOf("BustoCountdown");
        return InALiveHand() && !Shows("BustoBuyButton");
      },
      120s);
  // Longer than the offer runs: the player lets the turn run out, as one who does not see it would.
  WaitUntil(
      "the player's hand to be over", [&] { return !DealtIntoALiveHand() || AppState() != KSTState::ROOM; }, 120s);
  EXPECT_EQ(AppState(), KSTState::ROOM);
  WaitFor("BustoBuyButton", 10s);
  // What it showed as it went, or the second that was running out then.
  const auto seconds = [](const std::string& clock) { return std::stoi(clock.substr(clock.find(':') + 1)); };
  EXPECT_NEAR(seconds(TextOf("BustoCountdown")), seconds(left), 1) << left;
  Click("CloseButton");
  WaitForState(KSTState::DASHBOARD);
}

}  // namespace
}  // namespace vorlix
