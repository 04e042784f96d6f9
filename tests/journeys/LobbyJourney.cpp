// The way from the dashboard to a table: both lobbies, what they show and what they hand the table.
#include "modules/poker/PokerModel.h"
#include "modules/select_your_stakes/ISelectYourStakesService.h"
#include "ostrel/balance/IBalanceModel.h"
#include "platform/scene/Widgets.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

// Walks from the dashboard into the ring game lobby and the tournament lobby, sets stakes, seats
// and speed there, and checks the choice at both ends: the texts on screen and the options left in
// PokerModel for the table. SetUp brings the game to the dashboard, which the service lookups rely
// on, since they go through the current scene. The tests that press play stop at LOADING_ROOM,
// where the options are already filled in.
class LobbyJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  // The players button becomes clickable only with an offer to choose from, so waiting for it
  // keeps later reads from meeting an empty lobby.
  void OpenLobby(const char* tile) {
    Click("PokerRoomsTile");
    Click(tile);
    WaitUntil("the lobby's offer", [&] { return CanClick("PlayersButton"); });
  }

  // Sets the value directly instead of dragging, then runs a few frames so that the texts can
  // follow. Positions count from zero.
  void MoveSlider(const char* slider, int position) {
    Get<Slider>(slider).SetValue(position);
    Run(0.1s);
  }

  PokerModel& Model() { return Service<PokerModel>(); }
};

TEST_F(LobbyJourney, AStakeWithItsSeatsAndSpeedIsTheNextRingGameThatTheRoomAsksFor) {
  OpenLobby("CashGamesTile");
  EXPECT_EQ(TextOf("StakesText"), "Blinds 100/200");
  EXPECT_EQ(TextOf("BuyInText"), "Buy-in 4K/20K");
  Run(1s);
  Snapshot("stake-lobby");

  MoveSlider("StakesSlider", 1);
  EXPECT_EQ(TextOf("StakesText"), "Blinds 300/600");
  // A new player starts at the unhurried speed.
  EXPECT_EQ(TextOf("SpeedButton"), "Speed Normal");
  Click("PlayersButton");
  Click("SpeedButton");
  EXPECT_EQ(TextOf("PlayersButton"), "Seats 9");
  EXPECT_EQ(TextOf("SpeedButton"), "Speed Turbo");
  Click("PlayButton");
  WaitForState(KSTState::LOADING_ROOM);

  ASSERT_TRUE(Model().PokerRoomOptions);
  // The id joins the mode, the big blind, the seats and the speed: blinds 300/600, nine seats and
  // Turbo give ring-600-9-turbo.
  EXPECT_EQ(Model().PokerRoomOptions->table_config_id, "ring-600-9-turbo");
  EXPECT_EQ(Model().PokerRoomOptions->table_config_mode, "ring");
  EXPECT_EQ(Model().PokerRoomOptions->debug, Model().MatchDebug);
  EXPECT_FALSE(Model().IsTournament);
  EXPECT_EQ(Model().GameName, "Ring");
}

TEST_F(LobbyJourney, AStakeAboveTheBalanceOffersChipsInPlaceOfASeat) {
  OpenLobby("CashGamesTile");
  const auto& stakes = Service<ISelectYourStakesModel>().TableConfigList();
  const std::int64_t chips = Service<IBalanceModel>().GetBalance(KSTBalanceType::CHIP);
  const auto beyond = std::ranges::find_if(stakes, [&](const auto& option) { return option.BuyInMin > chips; });
  ASSERT_NE(beyond, stakes.end());
  // The slider has one position for each different big blind, while several table configurations
  // may share one. Big blinds of 200, 200 and 600 would give the steps 200 and 600, so the 600
  // table is at position 1, not 2.
  std::vector<double> steps;
  for (const auto& option : stakes) {
    if (std::ranges::find(steps, option.BigBlind) == steps.end()) steps.push_back(option.BigBlind);
  }
  MoveSlider("StakesSlider", static_cast<int>(std::ranges::find(steps, beyond->BigBlind) - steps.begin()));
  WaitFor("BuyChipsButton");
  EXPECT_FALSE(CanClick("PlayButton"));
  Snapshot("stake-lobby-short-of-chips");

  // Once the balance covers it, the seat is offered.
  Service<IBalanceModel>().AdjustBalance(static_cast<std::int64_t>(beyond->BuyInMin) - chips, KSTBalanceType::CHIP);
  // The client's balance now equals the minimum buy-in exactly, so this also checks that an equal
  // balance is enough.
  WaitUntil("the play button", [&] { return CanClick("PlayButton"); });
}

TEST_F(LobbyJourney, ASitNGoWithItsPrizesIsTheNextTournamentThatTheRoomAsksFor) {
  OpenLobby("SitNGoTile");
  EXPECT_EQ(TextOf("BuyInText"), "Buy-in 10K");
  EXPECT_EQ(TextOf("FirstPrizeText"), "1st prize 30K");
  EXPECT_EQ(TextOf("SecondPrizeText"), "2nd prize 15K");
  Run(1s);
  Snapshot("sit-n-go-lobby");

  // The same buy-in with other prizes is a level of its own, and play takes the tournament that it shows.
  MoveSlider("BuyInSlider", 1);
  EXPECT_EQ(TextOf("FirstPrizeText"), "1st prize 45K");
  EXPECT_EQ(TextOf("PlayersButton"), "Players 9");
  EXPECT_EQ(TextOf("SpeedButton"), "Speed Normal");
  Click("SpeedButton");
  Click("PlayButton");
  WaitForState(KSTState::LOADING_ROOM);

  EXPECT_TRUE(Model().IsTournament);
  EXPECT_EQ(Model().TournamentType, "Freezeout");
  ASSERT_TRUE(Model().PokerSitNGoOptions);
  EXPECT_EQ(Model().PokerSitNGoOptions->Id, "sng-10000-9-turbo");
  EXPECT_EQ(Model().PokerSitNGoOptions->Prizes.size(), 3u);
  ASSERT_TRUE(Model().PokerRoomOptions);
  EXPECT_EQ(Model().PokerRoomOptions->table_config_id, "sng-10000-9-turbo");
}

TEST_F(LobbyJourney, TheBackButtonLeadsFromALobbyToTheDashboard) {
  OpenLobby("SitNGoTile");
  Click("SitNGoLobby/BackButton");
  WaitFor("CashGamesTile");
  Click("CashGamesTile");
  // The lobby's name in the path matters, as the tournament lobby has a PlayButton too.
  WaitUntil("the stake lobby", [&] { return CanClick("SelectYourStakesLobby/PlayButton"); });
}

}  // namespace
}  // namespace vorlix
