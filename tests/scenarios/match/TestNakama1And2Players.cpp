/*
 * Covers hands between two players, and the lone player who has to wait. The fixture seats two
 * players and keeps them in order from the dealer, and its helpers then bring the hand to the flop
 * while checking turn and pot. Heads-up, the dealer posts the small blind and acts first before
 * the flop, but acts second on every later street, so the checks after the flop come in pairs of
 * other, then dealer. StartHand or PlayToTheFlop must run before the other helpers, as those use
 * the stored players.
 */
#include "tests/scenarios/match/MatchScenario.h"

namespace vorlix {
namespace {

struct TestNakama1And2Players : MatchScenario {
  void StartHand() {
    both = GetPlayersInOrderFromDealer(Seat(2));
    dealer = both[0];
    other = both[1];
  }

  // The pot is 1000 + 2000 = 3000 after the blinds and 4000 once the dealer has called. The other
  // player's check then closes the street and leaves that player first to act on the flop.
  void PlayToTheFlop() {
    StartHand();
    ExpectTable(dealer, SmallBlindBet + BigBlindBet);
    Call(dealer);
    ExpectTable(other, 2 * BigBlindBet);
    Check({other});
    ExpectTable(other, 2 * BigBlindBet);
  }

  // Both facts are read from the dealer's view, whoever is to act.
  void ExpectTable(Player* active, std::int64_t pot) {
    ExpectTurn(dealer, active);
    ExpectPot(dealer, pot, both);
  }

  // Each player is asked for its own state: two cards in hand, and the given number on the table.
  void ExpectCards(std::size_t onTheTable) {
    for (const Player* const player : both) {
      EXPECT_EQ(player->State()->hand.size(), 2U);
      EXPECT_EQ(player->State()->table.size(), onTheTable);
    }
  }

  std::vector<Player*> both;
  Player* dealer = nullptr;
  Player* other = nullptr;
};

TEST_F(TestNakama1And2Players, When1Player_PlayerNotPlaying) {
  Console::Log("Starting When1Player_PlayerNotPlaying");
  // One player alone is seated but not dealt in.
  EXPECT_FALSE(Seat(1)[0]->State()->playing);
}

TEST_F(TestNakama1And2Players, When2Player_BothPlayersPlaying) {
  Console::Log("Starting When2Player_BothPlayersPlaying");
  for (const Player* const player : Seat(2)) EXPECT_TRUE(player->State()->playing);
}

TEST_F(TestNakama1And2Players, When2Player_DealerIsSmallBlindAndOtherPlayerSmallBlind) {
  Console::Log("Starting When2Player_DealerIsSmallBlindAndOtherPlayerSmallBlind");
  // What is checked below is that the dealer has posted 1000 and the other player 2000.
  StartHand();
  EXPECT_EQ(dealer->State()->bet, SmallBlindBet);
  EXPECT_EQ(other->State()->bet, BigBlindBet);
}

TEST_F(TestNakama1And2Players, When2PlayerAndSmallBlindCalls_BigBlindHasChanceToRaise) {
  StartHand();
  Call(dealer);
  // The bets are level after the call, yet no card is on the table: the big blind still has to act
  // before the flop comes.
  ExpectCards(0);
  ExpectTurn(dealer, other);
}

TEST_F(TestNakama1And2Players, When2PlayerAndSmallBlindCallsAndThenBigBlindChecks_CardsAreDealt) {
  PlayToTheFlop();
  ExpectCards(3);
}

TEST_F(TestNakama1And2Players, When2PlayerAndInFlopWhenBothPlayersCheck_4thCardIsDealt) {
  PlayToTheFlop();
  Check({other, dealer});
  ExpectCards(4);
}

TEST_F(TestNakama1And2Players, When2PlayerAndInTurnWhenBothPlayersCheck_5thCardIsDealt) {
  PlayToTheFlop();
  // Two checks close a street, so four of them pass the flop and the turn and bring the fifth
  // card.
  Check({other, dealer, other, dealer});
  ExpectCards(5);
}

TEST_F(TestNakama1And2Players, When2PlayerAndInRiverWhenBothPlayersCheck_ThereIsAWinner) {
  PlayToTheFlop();
  // Six checks play flop, turn and river to the showdown, and the winners can be read in the state
  // that follows the last one.
  Check({other, dealer, other, dealer, other, dealer});
  EXPECT_TRUE(dealer->State()->hand_has_ended);
  EXPECT_FALSE(dealer->State()->pots->at(0).winner_seats.empty());
}

TEST_F(TestNakama1And2Players, When2PlayerAndOnlyChecks_VerifyPots) {
  PlayToTheFlop();
  for (Player* const player : {other, dealer, other, dealer, other, dealer}) {
    Check({player});
    // Checks add nothing, so the 4000 from before the flop stays through all three streets, the
    // last check included.
    ExpectPot(dealer, 4000, both);
  }
  Do(session.WaitForStateChange());
}

TEST_F(TestNakama1And2Players, When2PlayerAndRaises2KThenCalls_VerifyPots) {
  PlayToTheFlop();
  // One round for each street. The raise adds 2000 and the call matches it, so the pot grows by
  // 4000: 4000, 6000, 8000, and the next street starts from there.
  for (const auto& [afterRaise, afterCall] : {std::pair{6000, 8000}, {10000, 12000}, {14000, 16000}}) {
    Raise(other, 2000);
    ExpectPot(dealer, afterRaise, both);
    Call(dealer);
    ExpectPot(dealer, afterCall, both);
  }
}

TEST_F(TestNakama1And2Players, When2PlayerAndRaises2KThenRaises2kThenCalls_VerifyPots) {
  PlayToTheFlop();
  // A raise counts on top of what must be called. On the flop the first raise makes 4000 into
  // 6000, the reraise costs 2000 + 2000 and makes 10000, and the call of 2000 makes 12000.
  for (const auto& [afterRaise, afterReraise, afterCall] :
       {std::tuple{6000, 10000, 12000}, {14000, 18000, 20000}, {22000, 26000, 28000}}) {
    ExpectTurn(dealer, other);
    Raise(other, 2000);
    ExpectTable(dealer, afterRaise);
    Raise(dealer, 2000);
    ExpectTable(other, afterReraise);
    Call(other);
    ExpectPot(dealer, afterCall, both);
  }
  Do(session.WaitForStateChange());
}

TEST_F(TestNakama1And2Players, When2PlayerBetsSmallerAllIn_OtherPlayerReceivesDifferenceAndGameIsOver) {
  StartHand();
  // Set after the blinds, so the dealer has 3000 left to play with, of which the call takes 1000.
  Do(TestPokerSession::ChangeStakes(3000, *dealer));
  Call(dealer);
  Check({other});
  Raise(other, 4000);
  // With 2000 left the dealer cannot match 4000, and goes all in. The unmatched 2000 returns to
  // the other player, who has then paid 2000 before the flop and 2000 on it.
  Raise(dealer, 0);
  EXPECT_EQ(dealer->State()->stack, 0);
  EXPECT_EQ(other->State()->stack, 96000);
}

}  // namespace
}  // namespace vorlix
