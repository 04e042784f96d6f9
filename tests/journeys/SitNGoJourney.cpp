// A Sit-n-Go as a player meets it: its level clock, and leaving it before and after it starts.
#include "modules/gigs/IGigsService.h"
#include "modules/leaderboard/view/LeaderboardViews.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker/PokerTasks.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/storage/Preferences.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

constexpr const char* RejoinOffer = "You have an ongoing Sit and Go. Do you want to re-join?";
constexpr const char* ReturnedWord =
    "Our servers restarted while you had chips in play, so the Sit-n-Go or table that held them could not go on. The "
    "10K they held is back in your balance.";

class SitNGoJourney : public TableTest {
protected:
  void WaitForTheStart() {
    WaitUntil(
        "the tournament to start",
        [&] { return Table().ownSeat->IsVisible() && Service<PokerModel>().HasCardsInHand(); }, 120s);
  }

  /// The player's seat at the table, as the server knows it.
  std::optional<sandbox::SeatTruth> OwnSeat() {
    for (const sandbox::TableTruth& table : sandbox->TablesBackDoor().Tables()) {
      for (const sandbox::SeatTruth& seat : table.Seats) {
        if (seat.UserId == UserId()) return seat;
      }
    }
    return std::nullopt;
  }

  /// The seat left in the Sit-n-Go is kept down to its last chip, which its blinds take, until it is out.
  void GoOutOf(const std::string& matchId) {
    WaitUntil(
        "the seat to go out",
        [&] {
          const std::optional<sandbox::SeatTruth> seat = OwnSeat();
          if (seat && seat->Stack > 1) sandbox->TablesBackDoor().SetStack(matchId, seat->Number, 1);
          return !seat;
        },
        600s);
  }

  void LeaveByTheMenu(const std::string& title) {
    Click("TableMenuButton");
    Click("LobbyButton");
    WaitFor(title);
  }

  /// Sits in a Sit-n-Go through the lobby, leaves it once it has started and will not re-join it yet.
  std::string LeaveAStartedSitNGo() {
    EnterSitNGo();
    WaitForTheStart();
    const std::string matchId = Service<PokerModel>().State()->match_id;
    LeaveByTheMenu("Leave the table?");
    Click("YES");
    WaitForState(KSTState::DASHBOARD);
    WaitFor(RejoinOffer, 60s);
    Click("No");
    Click("OK");
    return matchId;
  }

  /// The game and its servers stop, and start again; on the way back the dashboard is reached.
  void RestartAll() {
    Quit();
    StopSandbox();
    StartSandbox();
    Launch();
  }
};

/// Its waiting room fills slowly, so that a player has time to leave it.
class SitNGoWaitingRoomJourney : public SitNGoJourney {
protected:
  SitNGoWaitingRoomJourney() {
    sandboxOptions.Tuning = Settings(Json{{"match", {{"pauses", {{"waitingRoom", 5}}}}}});
    StartSandbox();
  }
};

// Where the player picks a Sit-n-Go and where they wait for it, it says what the buy-ins pay for: the prizes, the
// places paid and the house's fee, as the offer's figures make them.
TEST_F(SitNGoWaitingRoomJourney, TheLobbyAndTheWaitingRoomSayWhatTheEntryPaysFor) {
  OpenLobby("SitNGoTile", "SitNGoLobby");
  // The 10K level with three places paid, for nine players.
  Get<Slider>("BuyInSlider").SetValue(1);
  Step();
  EXPECT_EQ(TextOf("SitNGoLobby/PlayersButton"), "Players 9");
  EXPECT_EQ(TextOf("SitNGoStakesText"), "9 buy-ins of 10K: 80K in prizes for the top 3, 10K fee");
  Get<Slider>("BuyInSlider").SetValue(0);
  Step();
  CycleTo("SitNGoLobby/PlayersButton", "Players 5");
  EXPECT_EQ(TextOf("SitNGoStakesText"), "5 buy-ins of 10K: 45K in prizes for the top 2, 5K fee");
  Run(0.5s);
  Snapshot("sng-lobby-stakes");
  CycleTo("SitNGoLobby/SpeedButton", "Speed Turbo");
  Click("SitNGoLobby/PlayButton");
  WaitForState(KSTState::ROOM);
  WaitFor("WaitingText", 60s);
  EXPECT_EQ(TextOf("WaitingStakesText"), "Buy-in 10K · prizes 45K for the top 2 · fee 5K");
  Run(0.5s);
  Snapshot("sng-waiting-room-stakes");
}

// Until it starts, a Sit-n-Go gives the buy-in back to whoever leaves, whichever way they leave, and says so.
TEST_F(SitNGoWaitingRoomJourney, LeavingGivesTheBuyInBackAndSaysSo) {
  const std::int64_t before = BackendBalance("chip");
  EnterSitNGo();
  WaitFor("WaitingText", 60s);
  EXPECT_EQ(BackendBalance("chip"), before - 10'000);

  PressBack();
  WaitFor("Leave the waiting room?");
  EXPECT_TRUE(Shows("The Sit-n-Go has not started yet, so your buy-in of 10K goes back to your balance."));
  Run(0.6s);
  Snapshot("sng-leave-waiting-room");
  Click("NO");
  WaitUntilGone("Leave the waiting room?");
  ASSERT_TRUE(Shows("WaitingText"));

  Click("LEAVE");
  WaitFor("You left before the Sit-n-Go started, so your buy-in of 10K is back in your balance.");
  Run(0.6s);
  Snapshot("sng-buy-in-returned");
  WaitUntil("the refund", [&] { return BackendBalance("chip") == before; });
  // However long the notice is read, the Sit-n-Go starts without the player.
  Run(20s);
  EXPECT_FALSE(OwnSeat());
  Click("OK");
  WaitForState(KSTState::DASHBOARD);
  EXPECT_EQ(BackendBalance("chip"), before);
  WaitUntil("a usable dashboard", [&] { return IsOnUsableDashboard(); });
  WaitForShownBalance("chip");
  EXPECT_FALSE(Shows(RejoinOffer));
  EXPECT_FALSE(OwnSeat());
}

// From the start on, the seat of one who leaves plays on, sitting out, to the end; the place and the prize it ends with
// are told when the player comes back to it.
TEST_F(SitNGoJourney, ASeatLeftInPlayPlaysOnAndItsPlaceIsToldOnComingBack) {
  const std::int64_t before = BackendBalance("chip");
  EnterSitNGo();
  WaitForTheStart();
  const std::string matchId = Service<PokerModel>().State()->match_id;

  LeaveByTheMenu("Leave the table?");
  EXPECT_TRUE(
      Shows("The Sit-n-Go goes on without you, and your buy-in stays in it. Your seat sits out and pays its "
            "blinds to the end; its place and any prize are yours, and you can re-join it from the lobby."));
  Run(0.6s);
  Snapshot("sng-leave-in-play");
  Click("YES");
  WaitForState(KSTState::DASHBOARD);
  WaitFor(RejoinOffer, 60s);
  Click("No");
  WaitFor(
      "Your seat plays on without you and pays its blinds. Re-join it later to see its place and any prize: "
      "we'll ask again when you're back in the lobby.");
  Run(0.6s);
  Snapshot("sng-declined-rejoin");
  Click("OK");
  ASSERT_TRUE(OwnSeat());

  // Meanwhile a lobby leads where the player chooses, and the dashboard asks again on the way back.
  EnterTable();
  EXPECT_FALSE(Service<PokerModel>().IsTournament);
  EXPECT_NE(Service<PokerModel>().State()->match_id, matchId);
  LeaveByTheMenu("Leave the table?");
  Click("YES");
  WaitForState(KSTState::DASHBOARD);
  WaitFor(RejoinOffer, 60s);
  Click("No");
  Click("OK");

  GoOutOf(matchId);
  const std::int64_t prize = BackendBalance("chip") - (before - 10'000);

  Quit();
  Launch();
  WaitFor(RejoinOffer, 120s);
  Click("Yes");
  WaitFor("SitNGoPlace", 60s);
  Run(0.5s);
  Snapshot("sng-result-after-leaving");
  EXPECT_EQ(TextOf("SitNGoPlace"), "5");
  EXPECT_EQ(TextOf("SitNGoPrize"), FormattingTools::FormatCoins(prize, CoinFormat::B_M_K_C, DecimalAmount::Single));
  EXPECT_FALSE(Service<Preferences>().HasKey(IPokerService::LastPlayerTournamentPrefKey));
}

// A restart of the servers cuts a Sit-n-Go off and gives its buy-in back; the game tells of the chips once, on the way
// to the dashboard, and no more.
TEST_F(SitNGoJourney, ABuyInGivenBackByARestartIsToldOnce) {
  const std::string user = UserId();
  const std::int64_t before = BackendBalance("chip");
  LeaveAStartedSitNGo();
  ASSERT_EQ(BackendBalance("chip"), before - 10'000);

  RestartAll();
  EXPECT_EQ(sandbox->BackDoor().Balance(user, "chip"), before);
  WaitFor(ReturnedWord, 120s);
  Run(0.6s);
  Snapshot("sng-returned-after-restart");
  EXPECT_FALSE(Shows(RejoinOffer));
  Click("OK");
  WaitUntil("a usable dashboard", [&] { return IsOnUsableDashboard(); });
  WaitForShownBalance("chip");

  Launch();
  WaitUntil(
      "a usable dashboard", [&] { return IsOnUsableDashboard(); }, 120s);
  Run(5s);
  EXPECT_FALSE(Shows(ReturnedWord));
  EXPECT_FALSE(Shows(RejoinOffer));
}

// A Sit-n-Go that came to its end while the player was away has nothing given back when the servers restart, and the
// game says nothing of chips that came back.
TEST_F(SitNGoJourney, ASitNGoThatEndedBeforeARestartTellsOfNoChipsBack) {
  const std::string matchId = LeaveAStartedSitNGo();
  GoOutOf(matchId);

  RestartAll();
  WaitForState(KSTState::DASHBOARD);
  WaitUntil(
      "the gone Sit-n-Go to be forgotten",
      [&] { return !Service<Preferences>().HasKey(CheckForUnfinishedTournamentTask::DeclinedTournamentPrefKey); },
      120s);
  WaitUntil("a usable dashboard", [&] { return IsOnUsableDashboard(); });
  Run(5s);
  EXPECT_FALSE(Shows(ReturnedWord));
  EXPECT_FALSE(Shows(RejoinOffer));
}

// The boards count every hand won and the gigs only those at cash tables, as the gigs' help tells.
TEST_F(SitNGoJourney, AHandWonAtASitNGoCountsOnTheBoardsAndNotForTheGigs) {
  using sandbox::holdem::Move;
  sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView&) { return Move{Move::Kind::Fold}; });
  const std::string nickname = sandbox->BackDoor().Profile(UserId()).at("nickname");
  EnterSitNGo();
  WaitForTheStart();
  WaitUntil(
      "a hand won",
      [&] {
        for (const char* button : {"CheckButton", "CallButton"}) {
          if (CanClick(button)) Click(button);
        }
        return sandbox->BackDoor().Profile(UserId()).at("stats").value("handsWonTotal", 0) > 0;
      },
      120s);
  LeaveByTheMenu("Leave the table?");
  Click("YES");
  WaitForState(KSTState::DASHBOARD);
  Click("No", 60s);
  Click("OK");
  WaitUntil("a usable dashboard", [&] { return IsOnUsableDashboard(); });

  Click("GigsButton");
  WaitFor("GigRow3");
  const auto& gigs = Service<IGigsService>().Gigs();
  const auto won = std::ranges::find_if(gigs, [](const GigPtr& gig) { return gig->Key() == "win-hands"; });
  ASSERT_NE(won, gigs.end());
  EXPECT_EQ((*won)->Progress(), 0);
  EXPECT_EQ(TextOf("GigsHelp"), "Gigs count hands at cash tables; Sit-n-Go hands count on the leaderboards.");
  EXPECT_FALSE(Get("GigsHelp").property("truncated").toBool());
  Run(1s);
  Snapshot("gigs-help");
  PressBack();
  WaitUntilGone("Gigs_popup");

  Click("LeaderboardButton");
  WaitFor("RiverQueen");
  // The player's row comes after those of the regulars.
  for (int drag = 0; drag < 3 && !Shows("RankList/" + nickname); ++drag) {
    Drag(Get("RankList"), {{0.5, 0.9}, {0.5, 0.1}});
    Run(1s);
  }
  const auto* const row = ComponentAbove<LeaderboardItemView>(&Get("RankList/" + nickname));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isMyUserValue());
  EXPECT_GE(row->scoreValue().toInt(), 1);
}

// The blinds rise with the first deal after a level's time is up, so the hand that is then being played finishes
// on the old level: the clock says so, where it would stand at 00:00, and counts the next level from its first deal.
TEST_F(SitNGoJourney, TheLevelClockCountsEachLevelAndTellsOfItsLastHand) {
  EnterSitNGo();
  WaitForTheStart();
  EXPECT_THAT(TextOf("LevelTitle"), testing::HasSubstr("Level 1"));
  EXPECT_THAT(TextOf("CurrentLevel"), testing::EndsWith("01:00"));
  Snapshot("sng-level-clock");
  bool lastHandSeen = false;
  std::optional<Seconds> zeroSince;
  for (const Seconds end = clock.RealTime() + 200s; clock.RealTime() < end && !lastHandSeen; Run(0.25s)) {
    if (!Shows("CurrentLevel")) break;
    const std::string shown = TextOf("CurrentLevel");
    const TableConfigDTO& config = Service<PokerModel>().State()->table_config;
    // The last second that a countdown shows as whole seconds reads 00:00.
    if (!shown.ends_with("00:00")) {
      zeroSince.reset();
    } else if (!zeroSince) {
      zeroSince = clock.RealTime();
    } else {
      ASSERT_LE(clock.RealTime() - *zeroSince, 1.5s) << TextOf("LevelTitle") << " stands at 00:00";
    }
    if (shown.ends_with("Last hand")) {
      lastHandSeen = true;
      Snapshot("sng-level-last-hand");
    } else {
      // The server gives whole seconds, which the clock may be up to one ahead of.
      if (shown.ends_with("00:00")) continue;
      const int minutes = std::stoi(shown.substr(shown.size() - 5, 2));
      const int seconds = std::stoi(shown.substr(shown.size() - 2));
      EXPECT_LE(minutes * 60 + seconds, config.time_to_next_level + 1) << shown;
    }
  }
  ASSERT_TRUE(lastHandSeen) << "no hand outlasted a level";
  // The next deal brings the next level, with its clock running again.
  const std::string level = TextOf("LevelTitle");
  WaitUntil(
      "the next level", [&] { return TextOf("LevelTitle") != level; }, 120s);
  EXPECT_THAT(TextOf("CurrentLevel"), testing::MatchesRegex(".*0[01]:[0-9][0-9]"));
}

}  // namespace
}  // namespace vorlix
