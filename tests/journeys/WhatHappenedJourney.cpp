// What the table tells a player is what happened: when a seat that sat out is dealt in again, who won a split pot and
// with which cards, what a move was when its unmatched part went back, and whose cards a seat shows.
#include "modules/poker/PokerModel.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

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
      "the seat offered back, or the next deal",
      [&] { return Shows("SitBackInButton") || Truth().HandsDealt > hand; }, 120s);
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

}  // namespace
}  // namespace vorlix
