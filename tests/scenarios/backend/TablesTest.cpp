// What the lobbies and the match server get from the backend.
#include "dorrix/poker/DorrixPokerClient.h"
#include "dorrix/users/DorrixUsersClient.h"
#include "tests/scenarios/backend/BackendTest.h"

namespace vorlix::dorrix {
namespace {

class TablesTest : public BackendTest {
protected:
  // Asks the server on each call, so that no test holds a reference over a Restart.
  sandbox::IAccounts& Accounts() { return server->Accounts(); }

  DorrixPokerClient poker{context};
};

TEST_F(TablesTest, TheLobbiesShowTheTablesThatTheMatchServerRuns) {
  const QueryParams all{{"query", "{}"}};
  const auto ring = Get(poker.getAvailableTableConfig, me.Token, all).data;
  // The sizes must agree before the loop, which indexes the shown tables by the position of the
  // configured ones. The lobby therefore has to keep the server's order as well.
  ASSERT_EQ(ring.size(), Accounts().RingConfigs().size());
  for (std::size_t index = 0; const sandbox::RingConfig& run : Accounts().RingConfigs()) {
    const PokerV1ConfigModel& shown = ring[index++];
    EXPECT_EQ(std::tie(shown._id, shown.players, shown.bigBlind, shown.buyin->min, shown.buyin->max),
              std::tie(run.Format.Id, run.Format.Players, run.BigBlind, run.BuyInMin, run.BuyInMax));
  }

  const auto tournaments = Get(poker.getAvailableSiteAndGoConfig, me.Token, all).data;
  ASSERT_EQ(tournaments.size(), Accounts().SitAndGoConfigs().size());
  for (std::size_t index = 0; const sandbox::SitAndGoConfig& run : Accounts().SitAndGoConfigs()) {
    const PokerV1SitAndGoConfigModel& shown = tournaments[index++];
    EXPECT_EQ(std::tie(shown._id, shown.buyin), std::tie(run.Format.Id, run.BuyIn));
    // Positions count from 1 and the configured prizes from 0, so the entry at index 1 is the
    // prize for position 2.
    EXPECT_EQ(std::tie(shown.prizes.at(1).position, shown.prizes.at(1).value), std::tuple(2, run.Prizes.at(1)));
  }
}

TEST_F(TablesTest, TheMatchServerHearsWhenASessionEndsBeforeItsTime) {
  // Declared before the subscription whose callback refers to it, so it is destroyed after it.
  int announced = 0;
  const Subscription listening = Accounts().SessionsEnded.Subscribe([&] { ++announced; });
  const auto session = Accounts().FindSession(me.Token);
  ASSERT_TRUE(session);
  EXPECT_EQ(session->UserId, me.Id);
  // The session's id goes to the match server, so it must not reveal the token.
  EXPECT_EQ(session->Id.find(me.Token), std::string::npos);
  EXPECT_TRUE(Accounts().IsSessionLive(session->Id));

  // A token that belongs to no session is refused and announces nothing.
  EXPECT_EQ(StatusOf(DorrixUsersClient(context).postUsersLogout, "made-up"), 401);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(StatusOf(DorrixUsersClient(context).postUsersLogout, me.Token), 200);
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(Accounts().IsSessionLive(session->Id));

  // The logout ended the first session, so a new one is needed to see expiry by age alone.
  const std::string token = SignInAsGuest("my-device").Token;
  const std::string id = Accounts().FindSession(token).value().Id;
  Skip(30 * 24h);
  EXPECT_FALSE(Accounts().IsSessionLive(id)) << "by its age";
}

TEST_F(TablesTest, AStakeIsCashedOutOnce) {
  EXPECT_FALSE(Accounts().BuyIn(me.Id, {"seat", StartingChips + 1}));
  // An unknown user is turned away even with a stake of 0, which no balance could be too small
  // for.
  EXPECT_FALSE(Accounts().BuyIn("nobody", {"seat", 0}));
  EXPECT_TRUE(Accounts().BuyIn(me.Id, {"seat", 1000}));
  EXPECT_EQ(ChipsGained(), -1000);

  Accounts().CashOut({"seat", 1500});
  // The first call closes the stake, so the repeat pays nothing: -1000 + 1500 = 500, and the
  // restart adds nothing to it.
  Accounts().CashOut({"seat", 1500});
  Restart();
  EXPECT_EQ(ChipsGained(), 500);
}

TEST_F(TablesTest, ChipsLeftOnATableReturnAtTheNextStart) {
  ASSERT_TRUE(Accounts().BuyIn(me.Id, {"seat", 1000}));
  // The hand leaves 400 of the 1000 on the seat. The entry without a buy-in behind it must do no
  // harm.
  Accounts().RecordHand({{"seat", 400}, {"a bot's", 9}}, {});
  ASSERT_TRUE(Accounts().BuyIn(me.Id, {"seat", 250}));
  // The seat holds 400 + 250 = 650 and the first start returns it: -1000 - 250 + 650 = -600. The
  // second start finds nothing left to return.
  Restart();
  Restart();
  EXPECT_EQ(ChipsGained(), -600);
}

TEST_F(TablesTest, StatisticsCountHandsAndKeepMaxima) {
  // The first hand has the larger values and the later ones are smaller, so a statistic that
  // merely kept the latest would fail. The hand with 0 counts as played but not as won.
  Accounts().RecordHand({}, {{me.Id, 900, "AS AH AD KS KH", 7000}, {"a bot", 0}});
  Accounts().RecordHand({}, {{me.Id, 300, "2S 2H 5D 7S 9H", 1300}});
  Accounts().RecordHand({}, {{me.Id, 0}});
  Accounts().RecordSitAndGo(me.Id, 1, 30'000);
  Accounts().RecordSitAndGo(me.Id, 2, 15'000);
  // The suffix gives both literals the type long, which the braces need, where long has 64 bits.
  // The larger balance does not fit into 32 bits and comes first, so the smaller one must not
  // replace it.
  for (const std::int64_t balance : {5'000'000'000, 2'000'000L}) {
    Get(poker.computeStats, PokerV1StatsModel{.users = {{.userId = me.Id, .highestChipBalance = balance}}}, me.Token);
  }

  const sandbox::PlayerStats stats = Accounts().FindProfile(me.Id).value().Stats;
  EXPECT_EQ(std::tie(stats.HandsPlayedTotal, stats.HandsWonTotal, stats.LargestPotWon), std::tuple(3, 2, 900));
  EXPECT_EQ(std::tie(stats.SngWins, stats.TournamentWinnings), std::tuple(1, 45'000));
  EXPECT_EQ(stats.BestWinningHand, "AS AH AD KS KH");
  EXPECT_EQ(stats.HighestChipBalance, 5'000'000'000);
  EXPECT_FALSE(Accounts().FindProfile("a bot"));
}

}  // namespace
}  // namespace vorlix::dorrix
