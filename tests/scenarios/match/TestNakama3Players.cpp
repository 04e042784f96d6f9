/*
 * Covers hands with three players, where turn order, side pots, folding and sitting out come into
 * play. A third player who joins during the first hand is not dealt in, so the fixture plays that
 * hand out heads-up and begins its scenarios with the second. Only then are the roles of dealer
 * and blinds fixed, and the tests use them by name. Before the flop the dealer acts first;
 * afterwards the small blind does and the dealer comes last.
 */
#include <fmt/format.h>

#include "tests/scenarios/match/MatchScenario.h"

namespace vorlix {
namespace {

struct TestNakama3Players : MatchScenario {
  /// The third player comes too late for the first hand.
  void StartSecondHand() {
    const auto players = Seat(3);
    // Only the first two are in this hand, so the order is worked out from them alone; the
    // latecomer would have no turn in it.
    const auto headsUp = GetPlayersInOrderFromDealer({players[0], players[1]});
    Console::Log(fmt::format("DEALER: seat:{} id:{}", headsUp[0]->State()->seat, headsUp[0]->UserDeviceId()));
    Play2PlayerFullGame(headsUp[0], headsUp[1]);

    // Worked out afresh from all three, because the new deal has its own dealer and the heads-up
    // order no longer serves.
    all = GetPlayersInOrderFromDealer(players);
    std::tie(dealer, smallBlind, bigBlind) = std::tuple(all[0], all[1], all[2]);
    Banner("START OF 3 PLAYER GAME");
  }

  // Everyone has 2000 in by the end, so the flop starts with a pot of 6000 and the small blind to
  // act.
  void PlayToTheFlop() {
    StartSecondHand();
    Call(dealer);
    Call(smallBlind);
    Check({bigBlind});
    Banner("FLOP STARTS");
  }

  void ExpectDealer(bool playing, bool sitted) {
    EXPECT_EQ(dealer->State()->playing, playing);
    EXPECT_EQ(dealer->State()->sitted, sitted);
  }

  // The dealer leaves while the big blind is still to act, so what the big blind does next decides
  // whether the dealer stays in the hand.
  void DealerSitsOutOnTheFlop() {
    PlayToTheFlop();
    Check({smallBlind});
    Do(TestPokerSession::Sit(false, *dealer));
  }

  // The dealer returns between the two blinds' checks. Whether the dealer must then act as well is
  // left to the caller, as it depends on still being in the hand.
  void DealerSitsBackOnTheTurn() {
    Banner("TURN STARTS");
    Check({smallBlind});
    Do(TestPokerSession::Sit(true, *dealer));
    Check({bigBlind});
  }

  std::vector<Player*> all;
  Player* dealer = nullptr;
  Player* smallBlind = nullptr;
  Player* bigBlind = nullptr;
};

TEST_F(TestNakama3Players, When3Player_2PlayersPlaying) {
  const auto players = Seat(3);
  EXPECT_TRUE(players[0]->State()->playing);
  EXPECT_TRUE(players[1]->State()->playing);
  EXPECT_FALSE(players[2]->State()->playing);
}

TEST_F(TestNakama3Players, When3PlayerAndOn2ndGame_3PlayersPlaying) {
  StartSecondHand();
  for (const Player* const player : all) EXPECT_TRUE(player->State()->playing);
}

TEST_F(TestNakama3Players, When3Player_DealerIsFirstToDoAction) {
  StartSecondHand();
  // Asked of each player in turn, so all three views have to agree on who acts.
  for (const Player* const player : all) ExpectTurn(player, dealer);
}

TEST_F(TestNakama3Players, When3PlayerFlopWithCalls_3CardsAreDealt) {
  PlayToTheFlop();
  EXPECT_EQ(dealer->State()->table.size(), 3U);
}

TEST_F(TestNakama3Players, When3PlayerTurnWithCalls_4CardsAreDealt) {
  PlayToTheFlop();
  Check({smallBlind, bigBlind, dealer});
  EXPECT_EQ(dealer->State()->table.size(), 4U);
}

TEST_F(TestNakama3Players, When3PlayerRiverWithCalls_5CardsAreDealt) {
  PlayToTheFlop();
  Check({smallBlind, bigBlind, dealer, smallBlind, bigBlind, dealer});
  EXPECT_EQ(dealer->State()->table.size(), 5U);
}

TEST_F(TestNakama3Players, When3PlayerAndEveryoneRaises2K_VerifyPots) {
  StartSecondHand();
  // One action, with the pot as it stands just before it.
  struct Turn {
    std::int64_t PotBefore;
    Player* Actor;
    bool Raises;
  };
  // A raise pays what is missing to the current bet and 2000 more. Before the flop the dealer pays
  // 4000 (3000 to 7000), the small blind 5000 (12000), the big blind calls with 4000 (16000) and
  // the dealer with 2000 (18000). Each of the next two streets adds 3 * 6000 = 18000.
  const Turn turns[] = {{3000, dealer, true},       {7000, smallBlind, true},   {12000, bigBlind, false},
                        {16000, dealer, false},     {18000, smallBlind, true},  {20000, bigBlind, true},
                        {24000, dealer, true},      {30000, smallBlind, false}, {34000, bigBlind, false},
                        {36000, smallBlind, true},  {38000, bigBlind, true},    {42000, dealer, true},
                        {48000, smallBlind, false}, {52000, bigBlind, false}};
  // The dealer has put nothing in before the first action, so the pot belongs to the blinds alone.
  std::vector sharers{smallBlind, bigBlind};
  for (const Turn& turn : turns) {
    ExpectTurn(dealer, turn.Actor);
    // The exchange hands over the present sharers and sets all three for the turns after the
    // first.
    ExpectPot(dealer, turn.PotBefore, std::exchange(sharers, all));
    turn.Raises ? Raise(turn.Actor, 2000) : Call(turn.Actor);
  }
}

TEST_F(TestNakama3Players,
       When3PlayerBetsSmallerAllInFromEachOther_EachOneGetsWinningsFromEachPotAndBiggerOneGetsExcessBack) {
  PlayToTheFlop();
  // Set once the flop is reached, so these are the full stacks for the bets below and the chips
  // paid earlier do not count against them.
  Do(TestPokerSession::ChangeStakes(7000, *smallBlind));
  Do(TestPokerSession::ChangeStakes(5000, *bigBlind));
  Do(TestPokerSession::ChangeStakes(3000, *dealer));
  Banner("STARTING FLOP");
  Raise(smallBlind, 7000);
  Raise(bigBlind, 0);
  // The dealer's 3000 is matched by all, the next 2000 by the two blinds only, which makes two
  // pots. The small blind bet 7000 against at most 5000, so 2000 comes back.
  Raise(dealer, 0);
  // The 2000 that neither of the others could match is back with its owner at once, and makes no pot of its own.
  EXPECT_EQ(dealer->State()->pots->size(), 2U);
  EXPECT_EQ(smallBlind->State()->stack, 2000);
}

TEST_F(TestNakama3Players, When3PlayerBetsAndOneFolds_FoldedPlayerBetsShouldBeInPotBaseValue) {
  StartSecondHand();
  Raise(dealer, 2000);
  Do(session.FoldAndWaitForStateChange(*smallBlind));
  Call(bigBlind);
  // The dealer and the big blind have 4000 each in the pot. The folded small blind's 1000 stays in
  // it, 9000 in all, but its owner no longer shares.
  ExpectPot(dealer, 2 * 4000 + SmallBlindBet, {dealer, bigBlind});
}

TEST_F(TestNakama3Players, When3PlayerAndPlayerSitsOnFlop_IfEveryoneAlwaysChecks_PlayerCanSitBackAndPlayAtRiver) {
  DealerSitsOutOnTheFlop();
  // This check ends the flop without any action from the dealer, who is away but, with no bet to
  // answer, still in the hand.
  Check({bigBlind});
  ExpectDealer(/*playing=*/true, /*sitted=*/false);
  DealerSitsBackOnTheTurn();
  // Back at the table and still in the hand, the dealer has to act before the turn can end.
  Check({dealer});
  Banner("RIVER STARTS");
  EXPECT_EQ(dealer->State()->table_street, "river");
  ExpectDealer(/*playing=*/true, /*sitted=*/true);
}

TEST_F(TestNakama3Players, When3PlayerAndPlayerSitsOnFlop_IfSomeoneRaises_PlayerCannotSitBackAndPlayAtRiver) {
  DealerSitsOutOnTheFlop();
  Raise(bigBlind, 2000);
  // The raise has to be answered and the dealer is away, so the call ends the street and the
  // dealer is out of the hand.
  Call(smallBlind);
  ExpectDealer(/*playing=*/false, /*sitted=*/false);
  // The two blinds' checks are enough to end the turn here. Sitting down again gives the dealer
  // the seat back, but not the hand.
  DealerSitsBackOnTheTurn();
  Banner("RIVER STARTS");
  EXPECT_EQ(dealer->State()->table_street, "river");
  ExpectDealer(/*playing=*/false, /*sitted=*/true);
}

}  // namespace
}  // namespace vorlix
