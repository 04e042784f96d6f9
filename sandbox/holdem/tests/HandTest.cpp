/*
 * Plays whole hands through the public methods of `Hand` and checks chips, pots, turns and shown
 * cards after them. The fixture deals a hand with a fixed board, feeds moves to whoever is to act
 * and reads the results back by seat. The first tests follow single rules with worked numbers; the
 * later ones throw random moves and bots at the game. All draw on one generator with a fixed seed,
 * so adding or moving a draw within a test changes what it deals afterwards.
 */
#include <gmock/gmock.h>

#include "sandbox/holdem/Bot.h"
#include "sandbox/holdem/Hand.h"

namespace vorlix::sandbox::holdem {
namespace {

using testing::ElementsAre;
using enum Move::Kind;

struct HandTest : testing::Test {
  /// Seats count from 1, and seat 1 deals.
  void Deal(const std::vector<Chips>& stacks, const std::vector<const char*>& holes = {}, Blinds blinds = {5, 10}) {
    // The board is the same in every hand dealt here, so `holes` must not name any of its five
    // cards. Without `holes` the players get random ones from the rest of the deck.
    std::vector<Player> players;
    RiggedCards rigged{.Board = CardsNamed("2H 7S 9C JD 3S")};
    for (int seat = 1; seat <= std::ssize(stacks); ++seat) {
      players.push_back({seat, stacks[seat - 1]});
      if (!holes.empty()) rigged.Holes[seat] = CardsNamed(holes[seat - 1]);
    }
    hand.emplace(players, 1, blinds, random, rigged);
  }

  // A failed assertion leaves only this helper, not the test that called it.
  void Play(const std::vector<Move>& moves) {
    for (const Move& move : moves) ASSERT_TRUE(hand->Act(hand->ActiveSeat(), move));
  }

  // Nobody may be facing a bet here, since a check would be refused.
  void PlayToTheEnd() {
    while (hand->ActiveSeat() != 0) Play({{Check}});
    while (!hand->IsOver()) hand->RunOut();
  }

  std::vector<Chips> BySeat(Chips Player::*chips) const {
    std::vector<Chips> all(hand->Players().size());
    // `Players` starts at the dealer's left, so the values are put back in the order in which
    // `Deal` took the stacks.
    for (const Player& player : hand->Players()) all[player.Seat - 1] = player.*chips;
    return all;
  }

  SeededRandom random{1};
  std::optional<Hand> hand;
};

// The winners are left out of the comparison, as they are not known before the payout.
auto IsPot(Chips total, std::vector<int> seats) {
  return testing::FieldsAre(total, testing::UnorderedElementsAreArray(seats), testing::_);
}

TEST_F(HandTest, UnequalAllInsArePaidPotByPot) {
  Deal({700, 500, 300}, {"4H 5D", "KH KD", "AH AD"}, {5, 10, 2});
  // After the ante seat 1 has 698, so its raise is cut to 688 on top of the 10. Seat 3 cannot even
  // cover the bet, which turns its raise into a call for all it has. The bets end at 500, 500 and
  // 300: three times 300 make the main pot, twice 200 the side pot.
  Play({{Raise, 9999}, {Call}, {Raise, 0}});
  EXPECT_EQ(hand->CurrentPhase(), Hand::Phase::RunningOut);
  // The 200 that nobody could match is back in its owner's stack before the board is dealt.
  EXPECT_THAT(hand->Pots(), ElementsAre(IsPot(900, {1, 2, 3}), IsPot(400, {1, 2})));
  EXPECT_THAT(BySeat(&Player::Stack), ElementsAre(200, 0, 0));
  PlayToTheEnd();
  EXPECT_THAT(BySeat(&Player::Stack), ElementsAre(200, 400, 900));
  EXPECT_THAT(BySeat(&Player::Won), ElementsAre(0, 400, 900));
}

TEST_F(HandTest, TheOddChipGoesToTheDealersLeft) {
  Deal({100, 100, 100}, {"AH KD", "4H 5D", "AS KC"});
  // Seat 2 leaves its small blind of 5 behind, so two equal hands share 25. Seat 3 comes before
  // the dealer in seat 1 and gets the 13.
  Play({{Call}, {Fold}});
  PlayToTheEnd();
  EXPECT_THAT(BySeat(&Player::Won), ElementsAre(12, 0, 13));
}

TEST_F(HandTest, AnUncalledBetComesBackAtOnce) {
  Deal({1000, 40, 1000});
  // A raise counts from the highest bet, so 90 on top of 10 makes 100. The small blind can match
  // only 40 of it, and 60 go back.
  Play({{Raise, 90}, {Call}, {Fold}});
  EXPECT_THAT(BySeat(&Player::Stack), ElementsAre(960, 0, 990));
  EXPECT_THAT(BySeat(&Player::Swept), ElementsAre(40, 40, 10));
  EXPECT_THAT(hand->Pots(), ElementsAre(IsPot(90, {1, 2})));
}

TEST_F(HandTest, AnAllInThatEverybodyFoldsToWinsOnlyWhatTheOthersPutIn) {
  for (const bool heardOut : {false, true}) {
    SCOPED_TRACE(heardOut ? "called by a shorter stack" : "folded to");
    Deal({1000, 1000, 300});
    Play({{Raise, 9999}, {Fold}, {heardOut ? Call : Fold}});
    const Chips pot = heardOut ? 5 + 300 + 300 : 5 + 10 + 10;
    EXPECT_THAT(hand->Pots(), ElementsAre(IsPot(pot, heardOut ? std::vector{1, 3} : std::vector{1})));
    EXPECT_EQ(hand->PlayerAt(1).Stack, heardOut ? 700 : 1000 - 10 + pot);
    // Once nobody can bet, the hands still in are turned face up for the run-out.
    EXPECT_THAT((std::array{hand->MustShow(1), hand->MustShow(2), hand->MustShow(3)}),
                ElementsAre(heardOut, false, heardOut));
    PlayToTheEnd();
    EXPECT_THAT(hand->Pots(), ElementsAre(testing::Field(&Pot::Total, pot)));
    // The hole cards are random, so only the sum of what the two have won is certain.
    EXPECT_EQ(hand->PlayerAt(1).Won + hand->PlayerAt(3).Won, pot);
  }
}

TEST_F(HandTest, RaisesAreClampedAndAShortAllInDoesNotReopenTheBetting) {
  Deal({1000, 70, 1000});
  EXPECT_FALSE(hand->Act(2, {Fold}));
  EXPECT_FALSE(hand->Act(1, {Check}));
  // Seat 1 makes it 50. Seat 2 has 20 beyond the call, less than the full raise of 40, so even -5
  // is clamped to those 20 and puts it all in at 70. The next raise must still be at least 40.
  Play({{Raise, 40}, {Raise, -5}});
  EXPECT_EQ(hand->HighestBet(), 70);
  EXPECT_EQ(hand->ActiveOptions().MinRaise, 40);
  // Seat 1 has acted and owes 20, short of a full raise, so it may only call or fold. Its raise to
  // come is taken as a call, and three bets of 70 make 210.
  Play({{Call}});
  EXPECT_FALSE(hand->ActiveOptions().CanRaise());
  Play({{Raise, 500}});
  EXPECT_EQ(hand->CurrentStreet(), Street::Flop);
  EXPECT_EQ(hand->PotTotal(), 210);
}

TEST_F(HandTest, ABetStandsWhenItsMakerIsShortOfItOrHasGone) {
  struct Case {
    const char* What;
    std::vector<Chips> Stacks;
    Blinds Stakes;
    std::vector<Move> Moves;
    int Leaver = 0;
    /// 0 when the betting is over, and nothing more is owed.
    int Active = 0;
    Chips ToCall = 0;
    Chips MinRaise = 0;
  };
  // In the two cases that end at once, the small blind's 50 already covers the 30 of the only
  // opponent left, so the missing 50 is not asked for. In the last case seat 2 owes 95, having
  // posted 5 of the 100.
  const Case cases[] = {
      {"a big blind all in for less", {1000, 1000, 30, 1000}, {50, 100}, {}, 0, 4, 100, 100},
      {"the same, once the first caller has called", {1000, 1000, 30, 1000}, {50, 100}, {{Call}}, 0, 1, 100, 100},
      {"a short big blind whom the small blind covers", {1000, 1000, 30}, {50, 100}, {{Fold}}, 0, 0},
      {"heads-up, a short big blind", {1000, 30}, {50, 100}, {}, 0, 0},
      {"a raiser who walks away", {1000, 1000, 1000, 1000}, {5, 10}, {{Raise, 90}}, 4, 1, 100, 90},
      {"a raiser who walks away once called", {1000, 1000, 1000, 1000}, {5, 10}, {{Raise, 90}, {Call}}, 4, 2, 95, 90},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    Deal(test.Stacks, {}, test.Stakes);
    Play(test.Moves);
    if (test.Leaver != 0) hand->Forfeit(test.Leaver);
    EXPECT_EQ(hand->ActiveSeat(), test.Active);
    if (test.Active == 0) {
      EXPECT_EQ(hand->CurrentPhase(), Hand::Phase::RunningOut);
      continue;
    }
    EXPECT_EQ(hand->ActiveOptions().ToCall, test.ToCall);
    EXPECT_EQ(hand->ActiveOptions().MinRaise, test.MinRaise);
  }
}

TEST_F(HandTest, ThoseBehindTheWinnerMayMuck) {
  Deal({100, 100, 100, 100}, {"4H 5D", "QH QD", "AH AD", "KH KD"});
  Play({{Call}, {Call}, {Call}});
  while (hand->CurrentStreet() != Street::River) Play({{Check}});
  // Seat 2 bets first on the river and seat 3 wins with aces. Showing runs from the bettor to the
  // winner, which spares seats 4 and 1.
  Play({{Raise, 10}, {Call}, {Call}, {Call}});
  EXPECT_THAT((std::array{hand->MustShow(1), hand->MustShow(2), hand->MustShow(3), hand->MustShow(4)}),
              ElementsAre(false, true, true, false));
}

TEST_F(HandTest, BlindsWhoWalkAwayLeaveThePotToTheLastPlayer) {
  Deal({100, 100, 100});
  // Returns false because seat 1 still has to decide; the second forfeit leaves it alone and ends
  // the hand. It collects the 15 in blinds without having paid anything in.
  EXPECT_FALSE(hand->Forfeit(3));
  EXPECT_TRUE(hand->Forfeit(2));
  EXPECT_THAT(BySeat(&Player::Stack), ElementsAre(115, 95, 90));
}

TEST_F(HandTest, AnyPlayAtAllEndsAndConservesEveryChip) {
  for (int round = 0; round < 5000; ++round) {
    std::vector<Chips> stacks(random.Range(2, 10));
    // Nearly a third of the stacks are below 15, so that many players cannot cover the blinds and
    // antes.
    for (Chips& stack : stacks) stack = random.Range(1, random.Value() < 0.3 ? 15 : 400);
    Deal(stacks, {}, {5, 10, random.Range(0, 3)});
    for (int step = 0; !hand->IsOver(); ++step) {
      ASSERT_LT(step, 1000);
      const int anybody = random.Range(1, static_cast<int>(stacks.size()) + 1);
      const double dice = random.Value();
      if (dice < 0.08) {
        hand->Forfeit(anybody);
      } else if (dice < 0.12) {
        hand->SetAway(anybody, true);
      } else if (hand->ActiveSeat() == 0) {
        hand->RunOut();
      } else {
        // The kind and amount may be illegal. A refused move changes nothing, and the next step
        // tries another.
        hand->Act(hand->ActiveSeat(), {static_cast<Move::Kind>(random.Range(0, 4)), random.Range(-5, 60)});
      }
    }
    const auto after = BySeat(&Player::Stack);
    ASSERT_EQ(std::reduce(after.begin(), after.end()), std::reduce(stacks.begin(), stacks.end())) << round;
    ASSERT_GE(std::ranges::min(after), 0);
  }
}

TEST_F(HandTest, BotsPlayLegallyAndLikePeople) {
  constexpr int Hands = 200;
  int flops = 0;
  int showdowns = 0;
  int allIns = 0;
  for (int round = 0; round < Hands; ++round) {
    std::vector<Player> players;
    for (int seat = 1; seat <= 6; ++seat) players.push_back({seat, 1000});
    hand.emplace(players, 1, Blinds{5, 10}, random);
    // Without `HasFailure`, a refused move would leave the same seat to act and the loop could go
    // on forever.
    while (hand->ActiveSeat() != 0 && !HasFailure()) {
      Play({Bot::WithRandomStyle(random).Decide(SeatView::OfActiveSeat(*hand), random)});
    }
    flops += hand->CurrentStreet() != Street::PreFlop;
    showdowns += hand->PlayersLeft() > 1;
    allIns += hand->WentAllIn();
  }
  EXPECT_GT(flops, Hands / 2);
  EXPECT_GT(showdowns, Hands / 5);
  EXPECT_LT(showdowns, Hands * 4 / 5);
  EXPECT_LT(allIns, Hands / 5);
}

TEST_F(HandTest, ABotCallsAnAllInWithAcesButNotWithRags) {
  for (const auto& [hole, expected] : {std::pair{"AH AD", Call}, {"7H 2D", Fold}}) {
    Deal({1000, 1000}, {"KH KD", hole});
    // The raise is cut to 990, so calling costs 990 for a pot of 2000 and needs a chance of 0.495.
    // Aces win about 0.85 against a random hand, which the discount for heavy betting lowers to
    // roughly 0.54, still enough. The bot never sees the kings.
    Play({{Raise, 1000}});
    EXPECT_EQ(Bot::WithRandomStyle(random).Decide(SeatView::OfActiveSeat(*hand), random).What, expected);
  }
}

}  // namespace
}  // namespace vorlix::sandbox::holdem
