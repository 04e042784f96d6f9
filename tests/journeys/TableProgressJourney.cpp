// What the player's progress and the profiles look like at the table: a rival's profile from their seat, a bought
// look on the own seat, gigs advanced by played hands, and a won hand on the leaderboards.
#include "modules/gigs/IGigsService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/view/SeatViews.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

class TableProgressJourney : public TableTest {
protected:
  void EnterTable() {
    TableTest::EnterTable();
    WaitUntil(
        "the first hand", [&] { return Truth().HandsDealt > 0; }, 120s);
  }

  /// A bot's seat that the table draws.
  const sandbox::SeatTruth& Rival(const sandbox::TableTruth& truth) {
    const auto rival = std::ranges::find_if(truth.Seats, [&](const sandbox::SeatTruth& seat) {
      const PokerSeatView* const view = Table().SeatView(seat.Number);
      return seat.IsBot && view && view->IsVisible();
    });
    EXPECT_NE(rival, truth.Seats.end());
    return *rival;
  }

  /// From the next deal on, every bot folds, so that each hand the player stays in is theirs.
  void LetThePlayerWin() {
    using sandbox::holdem::Move;
    sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView&) { return Move{Move::Kind::Fold}; });
  }

  /// Checks or calls at each turn until the table has dealt `hands` more, and the last of them is over on screen.
  void PlayHands(int hands) {
    const int last = Truth().HandsDealt + hands;
    WaitUntil(
        "the hands to be played",
        [&] {
          if (CanClick("CheckButton")) {
            Click("CheckButton");
          } else if (CanClick("CallButton")) {
            Click("CallButton");
          }
          const sandbox::TableTruth truth = Truth();
          return truth.HandsDealt >= last && truth.HandHasEnded && Service<PokerModel>().HandHasEnded() &&
                 !Table().IsUpdating();
        },
        300s);
  }

  /// Sits out unless the table has already sat the player out, waits for the hand to end, and goes back to the
  /// dashboard.
  void LeaveTable() {
    if (!Shows("SIT BACK IN")) {
      Click("TableMenuButton");
      Click("SitOutButton");
      WaitUntil(
          "the player's hand to be over", [&] { return Truth().HandHasEnded; }, 120s);
    }
    Click("TableMenuButton");
    Click("LobbyButton");
    Click("YES");
    WaitForState(KSTState::DASHBOARD);
  }

  std::string Nickname() { return sandbox->BackDoor().Profile(UserId()).value("nickname", ""); }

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

TEST_F(TableProgressJourney, ABoughtLookIsWornOnTheOwnSeat) {
  Click("FreshLooksButton");
  WaitFor("\"Rookie\"");
  for (int turns = 0; turns < 12 && TextOf("LookName") != "\"Captain\""; ++turns) {
    Click("NextLook");
    Run(1s);
  }
  Click("SelectLook");
  WaitFor("Purchase product");
  Click("Purchase");
  WaitFor("The avatar Captain is yours!");
  Click("OK");
  WaitUntilGone("FreshLooksScreen");

  EnterTable();
  AvatarView& figure = *Table().ownSeat->avatar;
  WaitUntil("the own figure", [&] { return figure.findChild<QQuickItem*>("AvatarInstance") != nullptr; });
  EXPECT_EQ(figure.avatarId->toStdString(), "avatar_05");
  Run(1s);
  Snapshot("table-own-look");
}

TEST_F(TableProgressJourney, HandsPlayedAtTheTableToastTheirMilestonesAndOfferTheFinishedGigsReward) {
  EnterTable();
  LetThePlayerWin();
  PlayHands(1);
  WaitFor("MilestoneToaster", 60s);
  Snapshot("table-gig-toaster");
  for (const QQuickItem* const needed : WhatTheHandNeeds())
    EXPECT_FALSE(Overlap(Get<QQuickItem>("MilestoneToaster"), *needed)) << needed->objectName().toStdString();

  // The popup shows the progress, and four won hands finish the gig of winning four.
  Click("GigsButton");
  WaitFor("GigRow1");
  EXPECT_THAT(TextOf("GigRow1"), testing::HasSubstr("Win 4 hands"));
  Click("CloseButton");
  WaitUntilGone("GigRow1");
  PlayHands(4);
  const auto won = [&] {
    const auto& gigs = Service<IGigsService>().Gigs();
    return std::ranges::any_of(gigs, [](const GigPtr& gig) { return gig->Key() == "win-hands" && gig->IsFinished(); });
  };
  WaitUntil("the gig of winning four hands to be finished", won, 60s);
  WaitUntilGone("MilestoneToaster", 60s);
  // The widget offers the reward. The level-up that comes with these hands gives way by itself at the player's turn,
  // or is closed here.
  WaitFor("Claim!");
  if (Shows("Level up!")) {
    Click("ContinueButton");
    WaitUntilGone("Level up!");
  }
  Snapshot("table-gig-claim");
  const std::int64_t chips = BackendBalance("chip");
  Click("GigsButton");
  WaitUntil(
      "the gig's reward", [&] { return BackendBalance("chip") > chips; }, 30s);
  LeaveTable();
  WaitForShownBalance("chip");
}

TEST_F(TableProgressJourney, AWonHandPutsThePlayerOnAllThreeBoards) {
  EnterTable();
  LetThePlayerWin();
  PlayHands(1);
  WaitUntil(
      "the scores to be sent", [&] { return !Requests("/leaderboard/v1/ranks/user").empty(); }, 60s);
  LeaveTable();

  const std::string me = Nickname();
  Click("LeaderboardButton");
  WaitFor("RiverQueen");
  for (const char* tab : {"HandsTab", "PotTab", "ChipsTab"}) {
    SCOPED_TRACE(tab);
    Click(tab);
    // Below the seeded rivals: the player's row is at the end of the list.
    WaitUntil("the player's row", [&] {
      QQuickItem& list = Get<QQuickItem>("RankList");
      list.setProperty("contentY", std::max(0.0, list.property("contentHeight").toReal() - list.height()));
      return std::ranges::count(Texts("RankList"), me) > 0;
    });
  }
  Snapshot("leaderboard-own-row");
  // The boards count this week, the profile every hand since the start: each says which, as the two differ.
  Click("HandsTab");
  EXPECT_TRUE(Shows("HANDS WON THIS WEEK"));
}

TEST_F(TableProgressJourney, AGigRewardClaimedOnTheDashboardCoversNoTileAndNoButton) {
  EnterTable();
  LetThePlayerWin();
  const auto won = [&] {
    const auto& gigs = Service<IGigsService>().Gigs();
    return std::ranges::any_of(gigs, [](const GigPtr& gig) { return gig->Key() == "win-hands" && gig->IsFinished(); });
  };
  while (!won()) PlayHands(1);
  LeaveTable();
  if (Shows("Level up!")) Click("ContinueButton");
  WaitUntilGone("Level up!");

  Click("Claim!");
  const QQuickItem& toast = Get<QQuickItem>("DailyRewardPanel");
  Run(0.5s);
  Snapshot("dashboard-gig-reward");
  for (const char* const button :
       {"PlayNowTile", "PokerRoomsTile", "BallDropTile", "ScratchersTile", "GigsButton", "HourlyBonusButton",
        "LeaderboardButton", "FreshLooksButton", "ProfileButton", "GiftCodeButton", "SettingsButton"}) {
    EXPECT_FALSE(Overlap(toast, Get<QQuickItem>(button))) << button;
  }
}

}  // namespace
}  // namespace vorlix
