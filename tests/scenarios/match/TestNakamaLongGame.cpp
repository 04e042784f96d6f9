// The client's reading of the snapshots and the server's writing of them are two codes that have to agree.
#include "tests/scenarios/match/MatchScenario.h"

namespace vorlix {
namespace {

struct TestNakamaLongGame : MatchScenario {
  void Watch(const PokerModel& model) {
    deals += model.IsStartingNewHand();
    if (!model.HandHasEnded()) return;
    for (const PlayerDTO& villain : model.Villains()) {
      const auto wins = [&](const PotDTO& pot) { return std::ranges::count(pot.winner_seats, villain.seat) > 0; };
      const bool winsShowdown = model.PlayersPlayingEndOfHand() > 1 && std::ranges::any_of(*model.State()->pots, wins);
      const bool shows = winsShowdown || !model.CanKeepCardsHidden(villain.seat);
      EXPECT_EQ(villain.cards.size(), shows ? 2U : 0U) << "seat " << villain.seat;
      mucks += villain.playing && !shows && model.PlayersPlayingEndOfHand() > 1;
    }
  }

  int deals = 1;
  int ends = 0;
  int mucks = 0;
};

TEST_F(TestNakamaLongGame, EachHandStartsAndEndsOnceAndShowsTheCardsThatTheTableExpects) {
  Player& player = *Seat(1, /*bots=*/4)[0];
  PokerModel& model = player.Model();
  const auto watching = model.StateChanged.Subscribe([&] { Watch(model); });
  const auto counting = model.HandEnded.Subscribe([&] { ++ends; });

  // At least forty hands, and on until one of them has shown a muck: whether one comes soon depends on the seed.
  const auto enough = [&] { return (ends >= 40 && mucks > 0) || ends >= 400; };
  while (!enough() && !HasFailure()) {
    Do(player.SendChangeStake(1'000'000));
    ASSERT_TRUE(RunUntil([&] { return model.HasAvailableActions() || enough(); }, 2min));
    if (enough()) break;
    if (random.Value() < 0.2) {
      network.DropSockets();
      Do(session.WaitForStateChange());
    }
    model.GetHighestBetThisRound() > model.State()->current_bet ? Call(&player) : Check({&player});
  }
  EXPECT_EQ(deals, ends);
  EXPECT_EQ(server->TablesBackDoor().Tables().at(0).HandsDealt, ends);
  EXPECT_GT(mucks, 0);
}

}  // namespace
}  // namespace vorlix
