// The own turn as a player meets it at a ring table: it comes with its cards in view and the whole of its clock, a turn
// that runs out is played for them and said so, and nothing that they opened covers it.
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/view/ActionViews.h"
#include "modules/poker_room/view/HandViews.h"
#include "tests/harness/TestLog.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

using sandbox::holdem::Move;

class OwnTurnJourney : public TableTest {
protected:
  void SetUp() override {
    TableTest::SetUp();
    // The bots check or call, so that the player sees every street.
    sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView&) { return Move{Move::Kind::Call}; });
  }

  PokerModel& Model() { return Service<PokerModel>(); }

  /// Whether the street's cards lie on the board, and the own cards in front of the player, with nothing on its way.
  bool StreetInView() {
    PokerTableView& table = Table();
    const GameStateDTO& state = *Model().State();
    const bool board = table.communityHand->animator->state == TagOf(Model().Street()) &&
                       std::cmp_equal(*table.communityHand->cardsOnTable, state.table.size());
    const Animator& hand = *table.ownHand->animator;
    const bool own = state.hand.empty() ||
                     (table.cardDealing->animator->state == "Dealt" && hand.state == "Playing" && hand.progress >= 1);
    return board && own;
  }

  /// What the server leaves of the turn, and what the own clock shows of it, in seconds.
  double ServerTimeLeft() { return (Truth().TurnEndsAt - clock.RealTime()).count(); }
  double ClockTimeLeft(const PokerSeatView& seat) {
    const Animator& timer = *seat.userTimer;
    const double share = timer.state == "TimerFill" ? *timer.progress : 0.0;
    return (1 - share) * static_cast<double>(Model().State()->player_timeout);
  }
  double ClockTimeLeft() { return ClockTimeLeft(*Table().ownSeat); }

  /// The clock of the seat whose turn it is shows what the server leaves of the turn, and never more than a turn.
  void ExpectTheClockOfTheTurn() {
    const int active = Truth().ActiveSeat;
    const PokerSeatView* const seat = active == Model().State()->active_seat ? Table().SeatView(active) : nullptr;
    if (!seat || !seat->timerShown) return;
    const double server = std::min(ServerTimeLeft(), static_cast<double>(Model().State()->player_timeout));
    EXPECT_NEAR(ClockTimeLeft(*seat), server, 0.1) << seat->nameText->toStdString();
  }

  /// Calls each frame with whether the own buttons are in view, and whether they have just come up. They take clicks
  /// a moment later.
  void EachFrame(const std::string& what, const std::function<bool(bool shown, bool cameUp)>& done,
                 Seconds limit = 300s) {
    bool wasShown = false;
    WaitUntil(
        what,
        [&] {
          if (CanClick("ContinueButton")) Click("ContinueButton");
          const bool shown = Shows("FoldButton");
          const bool cameUp = shown && !wasShown;
          wasShown = shown;
          return done(shown, cameUp);
        },
        limit);
  }

  /// Checks or calls, as a player who stays in does.
  void StayIn() {
    for (const char* const button : {"CheckButton", "CallButton"}) {
      if (CanClick(button)) return Click(button);
    }
  }
};

TEST_F(OwnTurnJourney, EveryOwnTurnComesWithItsCardsInViewAndTheWholeOfItsClock) {
  EnterTable(5);
  PokerModel& model = Model();
  // Whether the latest step that gave the player the turn also brought new cards: the deal, or a street.
  bool withNewCards = false;
  std::string street, hand;
  const Subscription steps = model.StateChanged.Subscribe([&] {
    const GameStateDTO& state = *model.State();
    if (state.update_only_players) return;
    const bool newCards = state.hand_id != hand || state.table_street != street;
    hand = state.hand_id;
    street = state.table_street;
    if (model.IsActivePlayer()) withNewCards = newCards;
  });
  bool openedADeal = false;
  bool openedAStreet = false;
  EachFrame("own turns that open a deal and a later street", [&](bool shown, bool cameUp) {
    const GameStateDTO& state = *model.State();
    ExpectTheClockOfTheTurn();
    if (!shown) return false;
    EXPECT_TRUE(StreetInView()) << "buttons before the cards on the " << state.table_street;
    if (!cameUp) return false;
    SCOPED_TRACE(state.table_street);
    // The whole turn lies ahead, on the server's clock and on the one that the player sees, but for the few frames
    // that a snapshot takes to arrive.
    EXPECT_GE(ServerTimeLeft(), static_cast<double>(state.player_timeout) - 0.1);
    EXPECT_GE(ClockTimeLeft(), static_cast<double>(state.player_timeout) - 0.1);
    if (withNewCards && state.table_street != "preflop" && !openedAStreet) {
      // Nobody has bet yet: the move is a bet, which may be as small as the big blind, and here a third of the pot
      // is less than that.
      EXPECT_EQ(TextOf("RaiseButton"), "BET");
      Click("RaiseButton");
      EXPECT_EQ(TextOf("ConfirmRaiseButton"), "BET");
      EXPECT_EQ(TextOf("RaiseAmount"), "200");
      Run(0.3s);
      Snapshot("table-bet-on-an-unbet-street");
      Click("CloseRaiseButton");
    }
    if (withNewCards) (state.table_street == "preflop" ? openedADeal : openedAStreet) = true;
    // The player acts a moment later, as a person would.
    Run(0.5s);
    StayIn();
    return openedADeal && openedAStreet;
  });
}

TEST_F(OwnTurnJourney, ATurnThatRunsOutIsPlayedForThePlayerWhoKeepsTheHandToItsEnd) {
  // On the river the first bot that may bet does, so that the player's last turn of the hand is a fold.
  sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView& view) {
    const bool opens = view.Board.size() == 5 && view.May.ToCall == 0 && view.May.CanRaise();
    return opens ? Move{Move::Kind::Raise, view.BigBlind} : Move{Move::Kind::Call};
  });
  EnterTable(5);
  PokerModel& model = Model();
  // Into a hand, and past its first betting round by clicks.
  std::string hand;
  EachFrame("the flop of a hand that the player is in", [&](bool shown, bool) {
    const GameStateDTO& state = *model.State();
    if (shown && state.table_street == "preflop") StayIn();
    if (state.table_street != "flop" || !state.playing) return false;
    hand = state.hand_id;
    return true;
  });

  // From here on the player does nothing: every turn runs out on its own clock, and the table says what it did.
  std::vector<std::string> notices;
  int turns = 0;
  std::optional<Seconds> shownSince;
  bool timedOut = false;
  const Subscription timeOuts = model.TurnTimedOut.Subscribe([&](std::int64_t) { timedOut = true; });
  EachFrame("the end of the hand", [&](bool, bool cameUp) {
    const GameStateDTO& state = *model.State();
    if (cameUp) {
      ++turns;
      shownSince = clock.RealTime();
    }
    if (std::exchange(timedOut, false)) {
      // The buttons were in view for the whole turn, and the table says what it did.
      EXPECT_TRUE(shownSince);
      if (shownSince) EXPECT_GE((clock.RealTime() - *shownSince).count(), state.player_timeout - 0.1);
      shownSince.reset();
      EXPECT_TRUE(Shows("TimeOutNotice"));
      notices.push_back(TextOf("TimeOutNoticeText"));
    }
    return state.hand_id == hand && state.hand_has_ended;
  });
  EXPECT_EQ(std::ssize(notices), turns);
  ASSERT_GE(notices.size(), 3u);
  EXPECT_EQ(notices[0], "Time's up! We checked for you");
  EXPECT_EQ(notices[1], "Time's up! We checked for you");
  EXPECT_EQ(notices.back(), "Time's up! We folded for you");
  EXPECT_EQ(TestLog::Count("Your time ran out in hand " + hand), std::ssize(notices));

  // The fold sat the player out, and the next hand is dealt without them.
  WaitUntil(
      "the next hand", [&] { return model.State()->hand_id != hand && !model.State()->waiting_for_players; }, 60s);
  EXPECT_TRUE(Shows("SIT BACK IN"));
  EXPECT_FALSE(model.State()->dealt_into_round);
}

TEST_F(OwnTurnJourney, TheChatSendsOnEnterAndGivesWayToTheOwnTurn) {
  EnterTable(5);
  PokerModel& model = Model();
  EachFrame("a hand in which others are to act", [&](bool, bool) {
    return model.HasCardsInHand() && model.State()->playing && !model.IsActivePlayer() && !model.HandHasEnded();
  });
  Click("TableChatButton");
  Type("ChatField", "Good game, all");
  PressKey(Qt::Key_Return);
  WaitFor("OwnChatBubble");
  EXPECT_EQ(TextOf("OwnChatBubble"), "Good game, all");
  EXPECT_FALSE(Shows("ChatField"));

  // Open while the others act, the chat closes as the own turn comes, and the buttons take clicks under it as well.
  Click("TableChatButton");
  WaitFor("ChatField");
  EachFrame("the own turn", [&](bool shown, bool) { return shown; });
  EXPECT_FALSE(Shows("ChatField"));
  Click("TableChatButton");
  WaitFor("ChatField");
  Run(0.3s);
  Snapshot("table-chat-on-own-turn");
  Click("FoldButton");
  WaitUntil("the fold", [&] { return !model.State()->playing; });
}

TEST_F(OwnTurnJourney, TheChatKeepsItsDraftOverTheOwnTurnAndTheClickThatMissesItOpensNoSeat) {
  EnterTable();
  PokerModel& model = Model();
  EachFrame("a hand in which others are to act", [&](bool, bool) {
    return model.HasCardsInHand() && model.State()->playing && !model.IsActivePlayer() && !model.HandHasEnded();
  });
  // Opened, the chat has the keyboard: what is typed goes into its field without a click there.
  Click("TableChatButton");
  TypeKeys("gl hf");
  const auto draft = [&] { return Get<InputField>("ChatField").Text(); };
  EXPECT_EQ(draft(), "gl hf");

  // A click on the box is its own, and does not close it.
  const QQuickItem& box = Get<QQuickItem>("ChatPanel");
  ClickAt(box, {0.985, 0.5});
  EXPECT_TRUE(Shows("ChatPanel"));

  // A seat whose profile button lies under the box.
  const QRectF area = box.mapRectToScene(QRectF(0, 0, box.width(), box.height()));
  QQuickItem* beneath = nullptr;
  for (PokerSeatView* const seat : Table().seats) {
    auto* const button = seat->findChild<QQuickItem*>("SeatProfileButton");
    const QPointF centre = button ? button->mapToScene({button->width() / 2, button->height() / 2}) : QPointF();
    if (button && seat->IsVisible() && area.contains(centre)) beneath = button;
  }
  ASSERT_TRUE(beneath);

  // The own turn closes it; the click that was on its way to it, a moment later, lands on nothing.
  EachFrame("the own turn to close the chat", [&](bool, bool) { return !Shows("ChatPanel"); });
  EXPECT_TRUE(model.IsActivePlayer());
  Run(0.3s);
  ClickAt(*beneath);
  Run(1s);
  EXPECT_FALSE(Shows("ProfileNickname"));
  EXPECT_TRUE(CanClick("FoldButton"));

  // Opened again, it has the line that was being typed, and Enter sends it.
  Click("TableChatButton");
  EXPECT_EQ(draft(), "gl hf");
  TypeKeys(", all");
  PressKey(Qt::Key_Return);
  WaitFor("OwnChatBubble");
  EXPECT_EQ(TextOf("OwnChatBubble"), "gl hf, all");
  Click("FoldButton");
  WaitUntil("the fold", [&] { return !model.State()->playing; });
}

}  // namespace
}  // namespace vorlix
