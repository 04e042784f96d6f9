// The poker table: entering a ring game, and playing hands on it by clicks against the sandbox's bots.
#include "modules/cards/view/CardViews.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/view/HandViews.h"
#include "modules/poker_room/view/PokerTableView.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/utils/FormattingTools.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class TableJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  PokerTableView& Table() { return Get<PokerTableView>("PokerRoomSkinned_screen"); }

  void EnterTable() {
    Service<IOrchestrator>().Fire(KSTTrigger::LOAD_ROOM);
    WaitForState(KSTState::ROOM);
    WaitUntil(
        "a seat at the table", [&] { return Table().ownSeat->IsVisible(); }, 60s);
  }

  sandbox::TableTruth Truth() { return sandbox->TablesBackDoor().Tables().front(); }

  const sandbox::SeatTruth& OwnTruth(const sandbox::TableTruth& truth) {
    const auto own = std::ranges::find(truth.Seats, UserId(), &sandbox::SeatTruth::UserId);
    EXPECT_NE(own, truth.Seats.end());
    return *own;
  }

  /// Opens the raise panel at the player's first turn, for its picture, and closes it again.
  void LookAtTheRaisePanel() {
    WaitUntil(
        "the player's turn", [&] { return CanClick("RaiseButton") || CanClick("AllInButton"); }, 120s);
    Run(0.5s);
    Snapshot("table-my-turn");
    if (!CanClick("RaiseButton")) return;
    Click("RaiseButton");
    Run(0.5s);
    Snapshot("table-raise");
    Click("CloseRaiseButton");
  }

  /// Checks or calls whenever it is the player's turn, until the hand now dealt is over and its payout has played.
  void PlayHandByClicks() {
    const int hand = Truth().HandsDealt;
    WaitUntil(
        "the hand to end",
        [&] {
          if (CanClick("CheckButton")) {
            Click("CheckButton");
          } else if (CanClick("CallButton")) {
            Click("CallButton");
          } else if (CanClick("AllInButton")) {
            Click("AllInButton");
          }
          const sandbox::TableTruth truth = Truth();
          return truth.HandsDealt == hand && truth.HandHasEnded && Service<PokerModel>().HandHasEnded() && !Table().IsUpdating();
        },
        180s);
  }
};

TEST_F(TableJourney, ARingHandPlayedByClicksEndsWithTheServersStacksAndBoardOnScreen) {
  EnterTable();
  Run(1s);
  Snapshot("table-joined");
  WaitUntil(
      "the first hand", [&] { return Truth().HandsDealt > 0 && Service<PokerModel>().HasCardsInHand(); }, 120s);
  Run(2s);
  Snapshot("table-hand");
  LookAtTheRaisePanel();
  for (int hands = 0; hands < 2; ++hands) {
    PlayHandByClicks();
    const sandbox::TableTruth truth = Truth();
    PokerTableView& table = Table();
    EXPECT_EQ(table.communityHand->cardsOnTable, std::ssize(truth.Board));
    EXPECT_EQ(table.ownSeat->balanceText->toStdString(),
              FormattingTools::FormatCoins(OwnTruth(truth).Stack, CoinFormat::B_M_K_C, DecimalAmount::Double));
    if (hands == 0) Snapshot("table-showdown");
    // The next hand starts by itself.
    WaitUntil(
        "the next deal", [&] { return Truth().HandsDealt > truth.HandsDealt; }, 60s);
  }
}

}  // namespace
}  // namespace vorlix
