// What the player's progress and the profiles look like at the table: a rival's profile from their seat, a bought
// look on the own seat, gigs advanced by played hands, and a won hand on the leaderboards.
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/view/PokerTableView.h"
#include "modules/poker_room/view/SeatViews.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class TableProgressJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  PokerTableView& Table() { return Get<PokerTableView>("PokerRoomSkinned_screen"); }

  void EnterTable() {
    Service<IOrchestrator>().Fire(KSTTrigger::LOAD_ROOM);
    WaitForState(KSTState::ROOM);
    WaitUntil(
        "a seat at the table", [&] { return Table().ownSeat->IsVisible(); }, 60s);
    WaitUntil(
        "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  }

  sandbox::TableTruth Truth() { return sandbox->TablesBackDoor().Tables().front(); }

  /// A bot's seat that the table draws.
  const sandbox::SeatTruth& Rival(const sandbox::TableTruth& truth) {
    const auto rival = std::ranges::find_if(truth.Seats, [&](const sandbox::SeatTruth& seat) {
      const PokerSeatView* const view = Table().SeatView(seat.Number);
      return seat.IsBot && view && view->IsVisible();
    });
    EXPECT_NE(rival, truth.Seats.end());
    return *rival;
  }

  /// Whether that seat's chat bubble is open with the text.
  static bool ShowsBubble(const PokerSeatView& seat, const std::string& text) {
    const auto* const bubble = seat.findChild<QQuickItem*>("ChatBubble");
    return bubble && bubble->parentItem()->isVisible() && seat.bubbleText->toStdString() == text;
  }
};

TEST_F(TableProgressJourney, ARivalMutedFromTheProfileOfTheirSeatShowsNoMoreChatBubbles) {
  EnterTable();
  const sandbox::TableTruth truth = Truth();
  const sandbox::SeatTruth rival = Rival(truth);
  PokerSeatView& seat = *Table().SeatView(rival.Number);

  sandbox->TablesBackDoor().Say(truth.MatchId, rival.Number, "Nice hand!");
  WaitUntil("the rival's bubble", [&] { return ShowsBubble(seat, "Nice hand!"); });
  Snapshot("table-rival-bubble");

  const std::string nickname = seat.nameText->toStdString();
  ClickAt(*seat.findChild<QQuickItem*>("SeatProfileButton"));
  WaitFor("ProfileNickname");
  Run(1s);
  Snapshot("table-rival-profile");
  EXPECT_EQ(TextOf("ProfileNickname"), nickname);
  Click("MuteButton");
  WaitFor("UnmuteButton");
  Click("CloseButton");
  WaitUntilGone("ProfileNickname");

  // The first bubble closes by itself, and the next line of the rival opens none.
  WaitUntil("the first bubble to close", [&] { return !ShowsBubble(seat, "Nice hand!"); });
  sandbox->TablesBackDoor().Say(truth.MatchId, rival.Number, "Still there?");
  Run(3s);
  EXPECT_FALSE(ShowsBubble(seat, "Still there?"));
  EXPECT_FALSE(Shows("Still there?"));

  // Unmuted from the profile again, the rival is heard.
  ClickAt(*seat.findChild<QQuickItem*>("SeatProfileButton"));
  Click("UnmuteButton");
  WaitFor("MuteButton");
  Click("CloseButton");
  WaitUntilGone("ProfileNickname");
  sandbox->TablesBackDoor().Say(truth.MatchId, rival.Number, "Back again");
  WaitUntil("the rival's bubble", [&] { return ShowsBubble(seat, "Back again"); });
}

}  // namespace
}  // namespace vorlix
