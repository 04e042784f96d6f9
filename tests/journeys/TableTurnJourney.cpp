// The table as a player meets it on the own turn: the back key however they came, extra time in a Sit-n-Go, the own
// countdown, and what lies where around nine seats.
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/view/ActionViews.h"
#include "modules/poker_room/view/HandViews.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

class TableTurnJourney : public TableTest {
protected:
  /// The item's bounds in the table's frame, with its rotation and scale.
  QRectF BoxOf(const QQuickItem& item) {
    return item.mapRectToItem(&Table(), QRectF(0, 0, item.width(), item.height()));
  }
  /// Empty, and a failure, when the target is not on screen.
  QRectF BoxOf(std::string_view target) {
    const QQuickItem* const item = Find(target);
    EXPECT_NE(item, nullptr) << target;
    return item ? BoxOf(*item) : QRectF();
  }

  /// What the item's children draw, in the table's frame: a bet's chips rise out of their bounds.
  QRectF DrawnBox(const QQuickItem& item) {
    QRectF box;
    for (const QQuickItem* child : item.childItems()) {
      if (child->isVisible() && child->opacity() > 0) box |= BoxOf(*child) | DrawnBox(*child);
    }
    return box;
  }

  static bool BetShown(const PokerSeatView& seat) { return seat.IsVisible() && seat.BetView().shown; }

  /// At each shape of the window, no bet lies over a seat's name and stack, over another bet, nor under the banner over
  /// the own seat. Gives the number of bets that lay side by side.
  int ExpectEveryBetInSight() {
    int betsSideBySide = 0;
    const struct {
      int width, height;
      const char* name;
    } shapes[] = {{1024, 768, "4x3"}, {1600, 720, "20x9"}, {1280, 720, "16x9"}};
    for (const auto& shape : shapes) {
      SCOPED_TRACE(shape.name);
      Resize(shape.width, shape.height);
      Run(0.3s);
      PokerTableView& table = Table();
      std::vector<PokerSeatView*> seats(table.seats.begin(), table.seats.end());
      seats.push_back(table.ownSeat);
      for (PokerSeatView* seat : seats) {
        if (!BetShown(*seat)) continue;
        const QRectF bet = DrawnBox(seat->BetView());
        const std::string whose = seat->nameText->toStdString();
        for (PokerSeatView* other : seats) {
          if (other->IsVisible())
            EXPECT_FALSE(bet.intersects(BoxOf(*other->findChild<QQuickItem*>("SeatStack")->parentItem())))
                << whose << " over " << other->nameText->toStdString();
        }
        if (table.resultView->isVisible())
          EXPECT_FALSE(bet.intersects(BoxOf(*table.resultView))) << whose << " under the banner";
        // Bets that gather into the pot meet there.
        for (PokerSeatView* other : seats) {
          if (other == seat || !BetShown(*other) || table.tableChips->animator->state != "WithPlayers") continue;
          EXPECT_FALSE(bet.intersects(DrawnBox(other->BetView())))
              << whose << " over " << other->nameText->toStdString();
          ++betsSideBySide;
        }
      }
    }
    return betsSideBySide;
  }

  /// Checks or calls at the player's turn until `done`.
  void PlayUntil(const std::string& what, const std::function<bool()>& done) {
    WaitUntil(
        what,
        [&] {
          if (done()) return true;
          // A level earned on the way is taken in, as a player would.
          if (CanClick("ContinueButton")) Click("ContinueButton");
          if (CanClick("CheckButton")) {
            Click("CheckButton");
          } else if (CanClick("CallButton")) {
            Click("CallButton");
          }
          return done();
        },
        240s);
  }

  /// The back key closes the open menu and does nothing more; the next press asks before leaving, and "NO" stays.
  void PressBackAtTheTable() {
    Click("TableMenuButton");
    WaitFor("LobbyButton");
    PressBack();
    WaitUntilGone("LobbyButton");
    Run(0.5s);
    EXPECT_FALSE(Shows("Leave the table?"));
    PressBack();
    WaitFor("Leave the table?");
    Click("NO");
    WaitUntilGone("Leave the table?");
    EXPECT_EQ(AppState(), KSTState::ROOM);
  }
};

TEST_F(TableTurnJourney, TheBackKeyAnswersAtATableReachedThroughEitherLobby) {
  EnterTable();
  PressBackAtTheTable();
  // Neither the leave dialog nor the help leaves the menu open under it.
  Click("TableMenuButton");
  Click("LobbyButton");
  WaitFor("Leave the table?");
  EXPECT_FALSE(Shows("SitOutButton"));
  EXPECT_TRUE(Shows("Your chips on the table go back to your balance."));
  Click("YES");
  WaitForState(KSTState::DASHBOARD);

  // Over the waiting room the key asks too.
  EnterSitNGo();
  WaitFor("WaitingText", 60s);
  PressBack();
  WaitFor("Leave the waiting room?");
  Click("NO");
  WaitUntilGone("Leave the waiting room?");
  WaitUntil(
      "the tournament's seat", [&] { return Table().ownSeat->IsVisible(); }, 120s);
  Click("TableMenuButton");
  Click("TableHelpButton");
  WaitFor("HelpPopup");
  EXPECT_FALSE(Shows("LobbyButton"));
  Run(0.5s);
  PressBack();
  WaitUntilGone("HelpPopup");
  PressBackAtTheTable();
  // A tournament keeps its buy-in, and the dialog says so.
  PressBack();
  WaitFor("Leave the table?");
  EXPECT_TRUE(
      Shows("The Sit-n-Go goes on without you, and your buy-in stays in it. Your seat sits out and pays its "
            "blinds to the end; its place and any prize are yours, and you can re-join it from the lobby."));
  EXPECT_FALSE(Shows("Your chips on the table go back to your balance."));
  Click("NO");
}

TEST_F(TableTurnJourney, ASitNGoOffersTimeOnTheOwnTurnAndTheSeatRunsIntoItsExtraTime) {
  EnterSitNGo();
  PokerModel& model = Service<PokerModel>();
  WaitUntil(
      "the player's turn", [&] { return CanClick("FoldButton") && model.IsActivePlayer(); }, 240s);
  WaitFor("ExtraButton");
  EXPECT_EQ(TextOf("ExtraButton"), "Time?");
  EXPECT_EQ(Find("ExtraButton")->property("icon").toString(), "clock");
  Run(0.3s);
  Snapshot("sng-my-turn");
  const std::int64_t bank = model.State()->bank_time;
  // It stays within reach while the player weighs a raise.
  if (CanClick("RaiseButton")) Click("RaiseButton");
  Click("ExtraButton");
  WaitUntil("the server to grant the time", [&] { return model.State()->extra_time > 0; });
  EXPECT_LT(model.State()->bank_time, bank);
  EXPECT_FALSE(Shows("ExtraButton"));
  // The table says how much time it gave: what the server added, beside where the button was.
  WaitFor("TimeGranted");
  EXPECT_EQ(TextOf("TimeGrantedText"), fmt::format("+{} s", model.State()->extra_time));
  EXPECT_EQ(model.State()->extra_time, model.State()->table_config.time_extension / 2);
  EXPECT_FALSE(Overlap(Get("TimeGranted"), *Table().ownSeat));
  Run(0.3s);
  Snapshot("sng-time-granted");
  Run(3s);
  EXPECT_FALSE(Shows("TimeGranted"));
  // The normal time runs out first, and then the seat says that the extra time is running.
  PokerSeatView& own = *Table().ownSeat;
  WaitUntil(
      "the seat's extra time", [&] { return own.highlightedText->toStdString() == "Extra time"; }, 30s);
  EXPECT_TRUE(Shows("OwnSeat/OwnCountdown"));
  Run(0.3s);
  Snapshot("sng-extra-time");
  Click("FoldButton");
}

TEST_F(TableTurnJourney, ATurnThatRunsOutWithAFreeCheckChecksKeepsTheCardsAndSaysSo) {
  EnterTable();
  PokerModel& model = Service<PokerModel>();
  WaitUntil(
      "a free check on the own turn",
      [&] {
        if (CanClick("ContinueButton")) Click("ContinueButton");
        if (CanClick("CheckButton")) return true;
        if (CanClick("CallButton")) Click("CallButton");
        return false;
      },
      240s);
  const std::string hand = model.State()->hand_id;
  WaitUntil(
      "the own time to run out", [&] { return Shows("TimeOutNotice"); }, 60s);
  EXPECT_EQ(TextOf("TimeOutNoticeText"), "Time's up! We checked for you");
  EXPECT_TRUE(TestLog::Contains("Your time ran out in hand " + hand + ": the table checked for you"));
  EXPECT_EQ(model.State()->last_player_action->op_code, OpCodes::Check);
  // The hand is still the player's, and its cards stay in sight.
  EXPECT_TRUE(model.State()->playing);
  Run(0.5s);
  if (model.State()->hand_id == hand && model.State()->playing) {
    EXPECT_EQ(Table().ownHand->State(), PlayerHandView::HandState::Playing);
  }
  Snapshot("table-time-ran-out");
  Run(5s);
  EXPECT_FALSE(Shows("TimeOutNotice"));
}

TEST_F(TableTurnJourney, BetsStayInSightBesideTheBannersAndUnderTheTopSeats) {
  // The bots call whatever comes, so that every seat has a bet before the flop.
  sandbox->TablesBackDoor().SteerBots(
      [](int, const sandbox::holdem::SeatView&) { return sandbox::holdem::Move{sandbox::holdem::Move::Kind::Call}; });
  EnterTable();
  PokerTableView& table = Table();
  PokerModel& model = Service<PokerModel>();
  // The banner has had time to open, and the bets to come in.
  const auto besideTheBanner = [&](const char* banner) {
    const auto shown = [&] {
      return Shows(banner) && !model.State()->playing && BetShown(*table.seats[0]) && BetShown(*table.seats[7]);
    };
    if (!shown()) return false;
    Run(0.6s);
    return shown();
  };
  WaitUntil(
      "bets on both sides of the chip sale, folded",
      [&] {
        if (CanClick("FoldButton")) Click("FoldButton");
        return besideTheBanner("ChipSaleButton");
      },
      240s);
  Snapshot("table-bets-by-the-chip-sale");
  ExpectEveryBetInSight();

  Click("TableMenuButton");
  Click("SitOutButton");
  WaitFor("SIT BACK IN", 60s);
  WaitUntil(
      "the next hand's bets on both sides", [&] { return besideTheBanner("SIT BACK IN"); }, 120s);
  Snapshot("table-bets-by-sit-back-in");
  ExpectEveryBetInSight();
  Click("SIT BACK IN");
  Click("TableMenuButton");
  Click("LobbyButton");
  Click("YES");
  WaitForState(KSTState::DASHBOARD);

  // At a Sit-n-Go the top seats' stacks stay readable above their bets. The top left bot opens for 800 and the others
  // call, so that two bets of many chips lie side by side when the player's turn comes and the table waits.
  const auto topLeft = std::make_shared<int>(0);
  sandbox->TablesBackDoor().SteerBots([topLeft](int seat, const sandbox::holdem::SeatView& view) {
    using sandbox::holdem::Move;
    if (seat == *topLeft && view.May.ToCall <= view.BigBlind) return Move{Move::Kind::Raise, 800 - view.BigBlind};
    return Move{Move::Kind::Call};
  });
  EnterSitNGo();
  WaitUntil(
      "bets of 800 before the top seats",
      [&] {
        if (CanClick("ContinueButton")) Click("ContinueButton");
        if (!Table().ownSeat->IsVisible()) return false;
        *topLeft = Table().seats[3]->seatNumber;
        const auto eightHundred = [](const PokerSeatView& seat) {
          return BetShown(seat) && seat.BetView().Amount() == 800;
        };
        if (!CanClick("CallButton")) return false;
        if (eightHundred(*Table().seats[3]) && eightHundred(*Table().seats[4])) return true;
        Click("CallButton");
        return false;
      },
      240s);
  Snapshot("sng-top-seat-bets");
  EXPECT_GT(ExpectEveryBetInSight(), 0);
}

TEST_F(TableTurnJourney, TheOwnTurnComesWithTheOwnCardsAndTheBlinds) {
  sandbox->TablesBackDoor().SteerBots(
      [](int, const sandbox::holdem::SeatView&) { return sandbox::holdem::Move{sandbox::holdem::Move::Kind::Call}; });
  EnterTable();
  PokerModel& model = Service<PokerModel>();
  PokerTableView& table = Table();
  int early = 0;
  bool opened = false;
  WaitUntil(
      "a hand that the player is first to act in",
      [&] {
        if (CanClick("ContinueButton")) Click("ContinueButton");
        if (!table.actionMenu->panelOpen || !CanClick("FoldButton")) return false;
        const GameStateDTO& state = *model.State();
        const PokerSeatView* const bigBlind = table.SeatView(state.big_blind_seat);
        const bool drawn = Shows("OwnCard1") && table.ownHand->State() == PlayerHandView::HandState::Playing &&
                           table.cardDealing->animator->state == "Dealt" &&
                           (state.table_street != "preflop" || (bigBlind && bigBlind->BetView().shown));
        early += drawn ? 0 : 1;
        opened =
            opened || (state.table_street == "preflop" && std::ranges::none_of(state.players, [](const PlayerDTO& p) {
                         return p.last_player_action.has_value();
                       }));
        for (const char* const button : {"CheckButton", "CallButton", "FoldButton"}) {
          if (CanClick(button)) {
            Click(button);
            break;
          }
        }
        return opened;
      },
      600s);
  EXPECT_EQ(early, 0);
}

TEST_F(TableTurnJourney, OnTheOwnTurnAtNineSeatsTheCountdownBetsAndPotAreInSightAndTheirOwn) {
  EnterTable();
  // While the others act, the pre-action keeps the line break of its label.
  const PlayerPreactionsView& preactions = *Table().actionMenu->preactionsView;
  PlayUntil("a check or fold to choose", [&] {
    return preactions.Visible() && preactions.Menu() == PlayerPreactionsView::MenuType::CheckFoldCallAny;
  });
  EXPECT_EQ(TextOf("PreactionRedLabel"), "Check/\nFold");
  const auto bets = [&] {
    return std::ranges::count_if(Table().seats,
                                 [](PokerSeatView* seat) { return seat->IsVisible() && seat->BetView().shown; });
  };
  PlayUntil("the player's turn with bets before the seats", [&] { return CanClick("FoldButton") && bets() > 1; });
  const struct {
    int width, height;
    const char* name;
  } shapes[] = {{1024, 768, "4x3"}, {1600, 720, "20x9"}, {1280, 720, "16x9"}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    Resize(shape.width, shape.height);
    Run(0.3s);
    PokerTableView& table = Table();
    // The own countdown shows, and the own cards leave it in sight.
    const QRectF countdown = BoxOf("OwnSeat/OwnCountdown");
    EXPECT_FALSE(countdown.intersects(BoxOf("OwnCard1")));
    EXPECT_FALSE(countdown.intersects(BoxOf("OwnCard2")));
    // Each bet lies nearer to its own seat's avatar than to any other.
    const auto avatarCentre = [&](PokerSeatView& seat) {
      return BoxOf(*seat.findChild<QQuickItem*>("SeatProfileButton")).center();
    };
    for (PokerSeatView* seat : table.seats) {
      if (!seat->IsVisible() || !seat->BetView().shown) continue;
      const QPointF chips = BoxOf(*seat->BetView().chipsStack).center();
      const double own = QLineF(chips, avatarCentre(*seat)).length();
      for (PokerSeatView* other : table.seats) {
        if (other != seat && other->IsVisible())
          EXPECT_LT(own, QLineF(chips, avatarCentre(*other)).length()) << seat->nameText->toStdString();
      }
    }
    // A winning card rises out of the board, and stays clear of the pot.
    const QRectF pot = BoxOf(*Get("PotTotal").parentItem());
    EXPECT_FALSE(pot.intersects(BoxOf(*table.communityHand).adjusted(0, -8, 0, 0)));
  }

  Snapshot("table-turn-nine-seats");

  // Folded, the own cards leave the own name and stack in sight.
  Click("FoldButton");
  WaitUntil("the folded cards", [&] { return Table().ownHand->State() == PlayerHandView::HandState::Fold; });
  Run(1s);
  for (const char* card : {"OwnCard1", "OwnCard2"}) {
    EXPECT_FALSE(BoxOf(card).intersects(BoxOf("OwnSeat/SeatName"))) << card;
    EXPECT_FALSE(BoxOf(card).intersects(BoxOf("OwnSeat/SeatStack"))) << card;
  }
  Snapshot("table-folded");
}

}  // namespace
}  // namespace vorlix
