// What the table tells a player is what happened: when a seat that sat out is dealt in again, who won a split pot and
// with which cards, what a move was when its unmatched part went back, whose cards a seat shows, and that a new deal
// leaves none of the last hand's cards in sight.
#include <atomic>
#include <set>

#include "modules/poker/PokerModel.h"
#include "ostrel/utils/FormattingTools.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

using sandbox::holdem::CardsNamed;
using sandbox::holdem::Move;
using sandbox::holdem::SeatView;

class WhatHappenedJourney : public TableTest {
protected:
  PokerModel& Model() { return Service<PokerModel>(); }

  sandbox::SeatTruth OwnTruth() {
    const sandbox::TableTruth truth = Truth();
    const auto own = std::ranges::find(truth.Seats, UserId(), &sandbox::SeatTruth::UserId);
    return own == truth.Seats.end() ? sandbox::SeatTruth{} : *own;
  }

  /// The item's bounds in the table's frame, with its rotation and scale.
  QRectF BoxOf(const QQuickItem& item) {
    return item.mapRectToItem(&Table(), QRectF(0, 0, item.width(), item.height()));
  }

  /// Checks or calls whenever the own turn comes, until the condition holds.
  void PlayUntil(const std::string& what, const std::function<bool()>& done, Seconds limit = 180s) {
    WaitUntil(
        what,
        [&] {
          for (const char* const button : {"CheckButton", "CallButton"}) {
            if (CanClick(button)) {
              Click(button);
              break;
            }
          }
          return done();
        },
        limit);
  }
};

TEST_F(WhatHappenedJourney, AfterATimeOutTheSeatIsOfferedBackBeforeTheNextDealAndTheTableSaysWhenItDealsThePlayerIn) {
  // Preflop the first bot to act raises, so that the player faces a bet and a time-out folds.
  sandbox->TablesBackDoor().SteerBots([](int, const SeatView& view) {
    const bool opens = view.Board.empty() && view.May.CanRaise() && view.Pot <= view.BigBlind * 3 / 2;
    return opens ? Move{Move::Kind::Raise, view.BigBlind} : Move{Move::Kind::Call};
  });
  EnterTable(5);
  WaitUntil(
      "the own turn", [&] { return CanClick("FoldButton"); }, 120s);
  const int hand = Truth().HandsDealt;

  // The player does nothing, and the table folds for them.
  WaitUntil(
      "the seat offered back, or the next deal", [&] { return Shows("SitBackInButton") || Truth().HandsDealt > hand; },
      120s);
  ASSERT_EQ(Truth().HandsDealt, hand) << "the seat was offered back only once the next hand had been dealt";
  Run(0.5s);
  Snapshot("table-timed-out");
  // The menu's way back reads as the table's.
  Click("TableMenuButton");
  EXPECT_EQ(TextOf("SitInButton"), TextOf("SitBackInButton"));
  PressBack();
  Click("SitBackInButton");

  // Until the next deal the table says that it will deal the player in, but while it tells who won; and then it does.
  WaitFor("You'll be dealt in next hand");
  Run(0.5s);
  Snapshot("table-dealt-in-next-hand");
  int frames = 0;
  WaitUntil(
      "the next deal",
      [&] {
        if (Truth().HandsDealt > hand) return true;
        if (++frames % 10 == 0 && !Truth().HandHasEnded) EXPECT_TRUE(Shows("You'll be dealt in next hand"));
        return false;
      },
      120s);
  EXPECT_EQ(Truth().HandsDealt, hand + 1);
  EXPECT_FALSE(OwnTruth().Hole.empty()) << "not dealt in at the next deal";
  WaitUntil("the own cards", [&] { return Shows("OwnCard1") && Model().State()->dealt_into_round; });
  EXPECT_FALSE(Shows("You'll be dealt in next hand"));
}

TEST_F(WhatHappenedJourney, ASplitPotLightsTheCardsOfTheWinnerThatThePanelNamesAndEachWinnerSaysWhatItTook) {
  // Five seats, the player on the first: two rivals split with an ace each on a board of two pairs, and the others
  // play the board with a smaller kicker. Everybody stays in to the end.
  sandbox->TablesBackDoor().SteerBots([](int, const SeatView&) { return Move{Move::Kind::Call}; });
  sandbox->TablesBackDoor().RigNextDeal({.Holes = {{1, CardsNamed("2C 3D")},
                                                   {3, CardsNamed("AS 3C")},
                                                   {5, CardsNamed("AH 5S")},
                                                   {6, CardsNamed("2D 3H")},
                                                   {8, CardsNamed("6D 8C")}},
                                         .Board = CardsNamed("4S 7D 7C KH KD")});
  EnterTable(5);
  PokerModel& model = Model();
  PokerTableView& table = Table();
  PlayUntil("the split shown", [&] { return model.HandHasEnded() && !table.IsUpdating(); });
  Run(0.5s);
  Snapshot("table-split-pot");

  const GameStateDTO& state = *model.State();
  ASSERT_TRUE(state.pots && state.pots->size() == 1u);
  const PotDTO& pot = state.pots->front();
  ASSERT_EQ(std::set(pot.winner_seats.begin(), pot.winner_seats.end()), std::set({3, 5}));
  // The panel ends on the last winner, and the cards lit are that winner's ace and the board's two pairs.
  const int named = pot.winner_seats.back();
  const int other = pot.winner_seats.front();
  EXPECT_EQ(TextOf("ResultHeadline"), "WINNER: " + model.TryGetVillainData(named)->profile->nickname);
  const auto lit = [&](int seat) {
    std::vector<std::string> cards;
    for (const PlayerCardView* const card : table.SeatView(seat)->FaceUpCards()) {
      if (card->highlight == PlayerCardView::Highlighted) cards.push_back(card->Card().rank + card->Card().suit);
    }
    return cards;
  };
  EXPECT_EQ(lit(named), std::vector<std::string>{named == 3 ? "AS" : "AH"});
  EXPECT_TRUE(lit(other).empty()) << testing::PrintToString(lit(other));
  int boardLit = 0;
  for (const CardView* const card : table.communityHand->cards) boardLit += card->highlight == CardView::Highlighted;
  EXPECT_EQ(boardLit, 4);
  // Each winner's seat says what it took, the same share for both.
  for (const int winner : pot.winner_seats) {
    EXPECT_EQ(table.SeatView(winner)->moveText->toStdString(),
              "WON " + FormattingTools::FormatCoins(pot.winner_pot, CoinFormat::M_K_C, DecimalAmount::Double))
        << winner;
  }
}

TEST_F(WhatHappenedJourney, AShoveWhoseUnmatchedPartWentBackReadsAsMadeWhenTheTableComesBackAndLiesBesideItsCards) {
  // Five seats, the player on the first. On the flop seat 3 pushes its stack in, seat 5 calls all in for less, the
  // others fold, and the rest of seat 3's bet goes back to it.
  std::atomic<bool> armed = false;
  sandbox::holdem::Chips shove = 0, called = 0;
  sandbox->TablesBackDoor().SteerBots([&](int seat, const SeatView& view) {
    if (!armed || view.Board.size() != 3) return Move{Move::Kind::Call};
    if (shove == 0) {
      if (seat != 3 || !view.May.CanRaise()) return Move{Move::Kind::Call};
      shove = view.Stack;
      return Move{Move::Kind::Raise, view.May.MaxRaise};
    }
    if (seat != 5) return Move{Move::Kind::Fold};
    called = view.Stack;
    return Move{Move::Kind::Call};
  });
  EnterTable(5);
  // The player watches from a seat that sits out.
  Click("TableMenuButton");
  Click("SitOutButton");
  WaitUntil(
      "a hand's end", [&] { return Truth().HandHasEnded; }, 120s);
  const std::string matchId = Truth().MatchId;
  sandbox->TablesBackDoor().SetStack(matchId, 3, 20'000);
  sandbox->TablesBackDoor().SetStack(matchId, 5, 1'000);
  const std::string hand = fmt::format("{}-{}", matchId, Truth().HandsDealt + 1);

  // The connection drops before the shove, and comes back once the board is being run out.
  network.SetOnline(false);
  network.DropSockets();
  armed = true;
  WaitUntil(
      "the run-out", [&] { return Truth().RunningOut; }, 120s);
  ASSERT_GT(called, 0);
  ASSERT_LT(called, shove);
  network.SetOnline(true);
  WaitUntil(
      "the table of that hand again", [&] { return Model().State()->hand_id == hand && !Shows("ReconnectIndicator"); },
      60s);
  ASSERT_FALSE(Model().HandHasEnded()) << "came back too late to see the run-out";
  Run(0.3s);
  Snapshot("table-back-in-a-run-out");

  // Each tag is the move as it was made, or none; and it lies beside the cards that the run-out turns up.
  PokerTableView& table = Table();
  const std::string shoveText = table.SeatView(3)->moveText->toStdString();
  EXPECT_TRUE(shoveText.empty() ||
              shoveText == "ALL IN " + FormattingTools::FormatCoins(shove, CoinFormat::M_K_C, DecimalAmount::Double))
      << shoveText;
  const std::string callText = table.SeatView(5)->moveText->toStdString();
  EXPECT_TRUE(callText == "ALL IN" ||
              callText == "ALL IN " + FormattingTools::FormatCoins(called, CoinFormat::M_K_C, DecimalAmount::Double))
      << callText;
  for (const int seat : {3, 5}) {
    const PokerSeatView& view = *table.SeatView(seat);
    const auto cards = view.FaceUpCards();
    ASSERT_NE(cards[0]->highlight, PlayerCardView::Hidden) << seat;
    if (view.moveText->isEmpty()) continue;
    const QRectF tag = BoxOf(*view.findChild<QQuickItem*>("SeatMove"));
    for (const PlayerCardView* const card : cards) EXPECT_FALSE(tag.intersects(BoxOf(*card))) << seat;
  }
}

TEST_F(WhatHappenedJourney, ANewPlayerInTheSeatOfOneWhoWentBrokeShowsNoneOfTheirCards) {
  // Five seats, the player on the first. Seat 3, short of chips, goes all in and loses to seat 5 with its cards turned
  // up; the others fold. A new player takes seat 3 for the next hand.
  std::atomic<bool> armed = false;
  sandbox->TablesBackDoor().SteerBots([&](int seat, const SeatView& view) {
    if (!armed || seat == 5) return Move{Move::Kind::Call};
    if (seat == 3) return view.May.CanRaise() ? Move{Move::Kind::Raise, view.May.MaxRaise} : Move{Move::Kind::Call};
    return Move{view.May.ToCall > 0 ? Move::Kind::Fold : Move::Kind::Check};
  });
  EnterTable(5);
  Click("TableMenuButton");
  Click("SitOutButton");
  WaitUntil(
      "a hand's end", [&] { return Truth().HandHasEnded; }, 120s);
  const std::string matchId = Truth().MatchId;
  sandbox->TablesBackDoor().SetStack(matchId, 3, 400);
  sandbox->TablesBackDoor().RigNextDeal(
      {.Holes = {{3, CardsNamed("2C 7D")}, {5, CardsNamed("AS AH")}}, .Board = CardsNamed("KS QD 9C 4H 3S")});
  const int broke = Truth().HandsDealt + 1;
  armed = true;

  PokerTableView& table = Table();
  WaitUntil(
      "seat 3's cards turned up",
      [&] { return table.SeatView(3)->FaceUpCards()[0]->highlight != PlayerCardView::Hidden; }, 120s);
  const std::string leaver = table.SeatView(3)->Profile().userId;
  // Frame by frame, until the next hand's cards have landed.
  const std::string next = fmt::format("{}-{}", matchId, broke + 1);
  bool replaced = false;
  WaitUntil(
      "the new player dealt in",
      [&] {
        const PokerSeatView& seat = *table.SeatView(3);
        if (seat.Profile().userId != leaver) {
          replaced = true;
          EXPECT_EQ(seat.FaceUpCards()[0]->highlight, PlayerCardView::Hidden) << seat.nameText->toStdString();
          EXPECT_EQ(seat.FaceUpCards()[1]->highlight, PlayerCardView::Hidden);
          EXPECT_TRUE(seat.moveText->isEmpty()) << seat.moveText->toStdString();
        }
        return replaced && Model().State()->hand_id == next && !table.IsUpdating();
      },
      120s);
  EXPECT_TRUE(replaced);
}

TEST_F(WhatHappenedJourney, TheCardsShownAtAShowdownAreGoneOnceTheNextHandsTurnGlows) {
  // Five seats, the player on the first: everybody calls down to a showdown, so that the player's and the rivals'
  // cards lie face up when the next hand is dealt.
  sandbox->TablesBackDoor().SteerBots([](int, const SeatView&) { return Move{Move::Kind::Call}; });
  sandbox->TablesBackDoor().RigNextDeal({.Holes = {{1, CardsNamed("AC 3D")},
                                                   {3, CardsNamed("JD JC")},
                                                   {5, CardsNamed("10S 10H")},
                                                   {6, CardsNamed("2D 4H")},
                                                   {8, CardsNamed("6D 8C")}},
                                         .Board = CardsNamed("KS QD 9C 7H 5S")});
  EnterTable(5);
  PokerModel& model = Model();
  PokerTableView& table = Table();
  PlayUntil("the showdown drawn", [&] { return model.HandHasEnded() && !table.IsUpdating(); });
  const std::string shown = model.State()->hand_id;
  const auto faceUpInSight = [&] {
    std::vector<std::string> cards;
    for (const PokerSeatView* const seat : table.seats) {
      for (const PlayerCardView* const card : seat->FaceUpCards()) {
        if (seat->IsVisible() && card->highlight != PlayerCardView::Hidden) {
          cards.push_back(seat->nameText->toStdString() + ":" + card->Card().rank + card->Card().suit);
        }
      }
    }
    return cards;
  };
  ASSERT_GE(faceUpInSight().size(), 4u) << "the rivals' cards were not shown at the showdown";
  ASSERT_TRUE(Shows("OwnCard1"));

  // Frame by frame into the next hand: wherever a turn glows, only the new hand's cards are in sight.
  int glowingFrames = 0;
  WaitUntil(
      "the next hand's turn",
      [&] {
        const GameStatePtr state = model.State();
        if (state->hand_id == shown) return false;
        const bool glows =
            *table.ownSeat->highlighted ||
            std::ranges::any_of(table.seats, [](const PokerSeatView* seat) { return *seat->highlighted; });
        if (!glows) return false;
        ++glowingFrames;
        EXPECT_EQ(faceUpInSight(), std::vector<std::string>{}) << "frame " << glowingFrames;
        if (Shows("OwnCard1")) {
          const CardDTO& own = table.ownHand->card1->Card();
          EXPECT_TRUE(state->hand.size() >= 2 && own.rank == state->hand[0].rank && own.suit == state->hand[0].suit)
              << "the last hand's " << own.rank << own.suit << " beside the new hand's turn, frame " << glowingFrames;
        }
        return glowingFrames >= 30 || (!table.IsUpdating() && glowingFrames > 0);
      },
      120s);
  Snapshot("table-next-deal");
}

}  // namespace
}  // namespace vorlix
