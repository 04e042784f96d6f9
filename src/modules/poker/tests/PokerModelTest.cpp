/*
 * Feeds PokerModel with snapshots built by hand and checks what it derives from them: events, new
 * hands, bets and winners, the cards that must be shown, the seats that moved and the last full
 * raise. Show passes a snapshot through SetState. Several answers depend on the snapshots before,
 * so their order within a test is part of the case, and a step put in between can change the
 * results after it.
 */
#include <gmock/gmock.h>

#include <array>
#include <nlohmann/json.hpp>

#include "modules/poker/PokerModel.h"
#include "ostrel/feature_config/FeatureConfigModel.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using Share = PokerModel::SeatAmmountPair;

struct PokerModelTest : testing::Test {
  // Takes the state by value, so the model gets an object of its own and a test can go on changing
  // the one it passed.
  void Show(GameStateDTO state) { model.SetState(std::make_shared<GameStateDTO>(std::move(state))); }

  /// A showdown seen from seat 1, which is in it.
  static GameStateDTO Showdown(const std::vector<int>& otherSeats, int aggressor, int winner) {
    // The own seat is described by the state itself and the others by `players`, so seat 1 is in
    // each showdown without being listed in otherSeats.
    GameStateDTO state{.seat = 1, .playing = true, .last_aggressor_seat = aggressor};
    state.pots = {PotDTO{.winner_seats = {winner}}};
    for (const int seat : otherSeats) {
      // The raise makes the aggressor's last move an aggressive one; the checked-down case below
      // replaces it with a check.
      state.players.push_back({.seat = seat, .playing = true, .last_player_action = PlayerActionDTO{OpCodes::Raise}});
    }
    return state;
  }

  // Asks seats 1 to 9 in turn, so the result is in seat order, not in the order of showing.
  std::vector<int> SeatsThatMustShow(GameStateDTO state) {
    Show(std::move(state));
    std::vector<int> seats;
    for (int seat = 1; seat <= 9; ++seat) {
      if (!model.CanKeepCardsHidden(seat)) seats.push_back(seat);
    }
    return seats;
  }

  PokerModel model;
};

TEST_F(PokerModelTest, EndsAHandAfterTheStateChangeUnlessOnlyPlayersAreUpdated) {
  std::string heard;
  // Both handlers write to one text, so it shows the order across the two events. The second
  // snapshot has an ended hand as well, but as an update of players only it adds just "changed".
  const auto ended = model.HandEnded.Subscribe([&] { heard += "ended "; });
  const auto changed = model.StateChanged.Subscribe([&] { heard += "changed "; });
  Show({.hand_has_ended = true});
  Show({.hand_has_ended = true, .update_only_players = true});
  EXPECT_EQ(heard, "changed ended changed ");
}

TEST_F(PokerModelTest, KnowsWhenANewHandStarts) {
  // Each row is judged against what the rows before it left in the model. The fourth starts a
  // hand: preflop is back after an ended river, and the pots fell from 40 to 30. The sixth updates
  // only players and starts none. The last starts one although its street has an unknown name.
  const std::pair<GameStateDTO, bool> snapshots[] = {
      {{.pots_total = 30, .table_street = "preflop"}, true},
      {{.pots_total = 40, .table_street = "preflop"}, false},
      {{.pots_total = 40, .table_street = "river", .hand_has_ended = true}, false},
      {{.pots_total = 30, .table_street = "preflop"}, true},
      {{.pots_total = 30, .table_street = "flop", .hand_has_ended = true}, false},
      {{.update_only_players = true, .waiting_for_players = true}, false},
      {{.pots_total = 30, .table_street = "unheard of"}, true}};
  for (const auto& [state, startsHand] : snapshots) {
    Show(state);
    EXPECT_EQ(model.IsStartingNewHand(), startsHand) << state.table_street << state.pots_total;
  }
}

TEST_F(PokerModelTest, ListsBetsAndWinners) {
  // No snapshot has been shown yet, and the answer has to be an empty list even so.
  EXPECT_THAT(model.GetPotsWinners(), testing::IsEmpty());
  Show({.seat = 7,
        .current_bet = 100,
        .pots = {{{.winner_pot = 35, .winner_seats = {5, 2}}, {.winner_pot = 9, .winner_seats = {7}}}},
        .players = {{.seat = 2, .chips_to_pot = 50}, {.seat = 5, .current_bet = 10}},
        .chips_to_pot = 20});
  // Seat 5 has put nothing into the pot and is left out; seat 7 is the own one, whose chips come
  // from the state itself.
  EXPECT_THAT(model.BetsToPot(), ElementsAre(Share{2, 50}, Share{7, 20}));
  // winner_pot is what one winner gets, not a sum to divide: seats 5 and 2 have 35 each, in the
  // order of winner_seats.
  EXPECT_THAT(model.GetPotsWinners(), ElementsAre(ElementsAre(Share{5, 35}, Share{2, 35}), ElementsAre(Share{7, 9})));
  // The own bet of 100 does not count here; 10 is the highest among the other players.
  EXPECT_EQ(model.GetHighestBetThisRound(), 10);
}

TEST_F(PokerModelTest, TheWinningCardsOfASplitAreTheBoardsAndAnyOwnCardsOfTheFirstWinnersValues) {
  const auto card = [](const char* rank, const char* suit, int value) { return CardDTO{rank, suit, value}; };
  GameStateDTO state{
      .table = {card("4", "S", 4), card("7", "D", 7), card("7", "C", 7), card("K", "H", 13), card("K", "D", 13)}};
  // Both winners play the kings and sevens of the board with an ace of their own. The pot names
  // the cards of its first winner, seat 5, so the ace of hearts is that seat's.
  const PotDTO pot{.winner_seats = {5, 3},
                   .winner_cards = {card("K", "H", 13), card("K", "D", 13), card("7", "D", 7), card("7", "C", 7),
                                    card("A", "H", 14)}};
  Show(state);
  EXPECT_EQ(model.WinningCardsOf(pot, 5), pot.winner_cards);
  std::vector<CardDTO> second = pot.winner_cards;
  // For seat 3 the ace keeps its rank and value but loses its suit, because the pot does not tell
  // which ace that seat holds. The four board cards stay as they are.
  second.back().suit.clear();
  EXPECT_EQ(model.WinningCardsOf(pot, 3), second);
  EXPECT_TRUE(model.WinningCardsOf(PotDTO{}, 3).empty());
}

TEST_F(PokerModelTest, CardsAreShownFromTheLastAggressorToTheWinner) {
  // Showing goes round the table from the aggressor to the winner. From 3 to 5 it meets nobody
  // between them; from 8 to 2 it passes 9 and wraps to 1. A player alone in the hand need not
  // show.
  EXPECT_THAT(SeatsThatMustShow(Showdown({3, 5, 8}, 3, 5)), ElementsAre(3, 5));
  EXPECT_THAT(SeatsThatMustShow(Showdown({2, 3, 4, 5, 6, 7, 8, 9}, 8, 2)), ElementsAre(1, 2, 8, 9));
  EXPECT_THAT(SeatsThatMustShow(Showdown({}, 1, 1)), ElementsAre());

  GameStateDTO checkedDown = Showdown({3, 5}, 3, 3);
  // With the raise left in place only seat 3, aggressor and winner at once, would have to show.
  // After a check there is no one to start from, so all three must.
  checkedDown.players[0].last_player_action->op_code = OpCodes::Check;
  EXPECT_THAT(SeatsThatMustShow(checkedDown), ElementsAre(1, 3, 5));

  GameStateDTO allIn = Showdown({3, 5}, 3, 3);
  allIn.all_players_all_in = true;
  EXPECT_THAT(SeatsThatMustShow(allIn), ElementsAre(1, 3, 5));

  // Once nobody can bet any more, the hands still in lie open for the rest of the board, and a folded one does not.
  GameStateDTO runOut = Showdown({3, 5}, 3, 3);
  // Without pots the hand is not decided yet, so what lies open depends on the all-in alone. Seat
  // 5 is players[1] and has folded.
  runOut.pots.reset();
  runOut.players[1].playing = false;
  for (const bool allPlayersAllIn : {true, false}) {
    runOut.all_players_all_in = allPlayersAllIn;
    Show(runOut);
    EXPECT_THAT((std::array{model.CardsLieOpen(1), model.CardsLieOpen(3), model.CardsLieOpen(5)}),
                ElementsAre(allPlayersAllIn, allPlayersAllIn, false));
  }
}

TEST_F(PokerModelTest, TellsWhichSeatsMovedWithASnapshotAlsoWhenAMoveIsMadeTwice) {
  using Move = std::optional<PlayerActionDTO>;
  const Move none;
  const Move check = PlayerActionDTO{OpCodes::Check};
  const Move call = PlayerActionDTO{OpCodes::Call, 100};
  struct Step {
    const char* What;
    /// The moves of seats 1 (the own one), 2 and 3, and who is to act next.
    Move Own, Second, Third;
    int Active;
    // False sends the snapshot as an update of players only, in which nobody has moved.
    bool Progress = true;
    const char* Hand = "h1";
    std::vector<int> Moved;
  };
  // A snapshot repeats each seat's last move, so equal moves have to be told from old ones. In the
  // sixth step no move differs from the fifth, but the turn went from seat 3 to seat 1, so seat 3
  // has checked again. In the last, seat 2 still carries its fold and only seat 3 has moved.
  const Step steps[] = {
      {"the deal", none, none, none, 2, true, "h1", {}},
      {"a call", none, call, none, 3, true, "h1", {2}},
      {"the same step again", none, call, none, 3, false, "h1", {}},
      {"a check", none, call, check, 1, true, "h1", {3}},
      {"the own check", check, call, check, 3, true, "h1", {1}},
      {"a check after a check, on the next street", check, call, check, 1, true, "h1", {3}},
      {"a seat that is away folds as the hand is dealt",
       none,
       PlayerActionDTO{OpCodes::Fold},
       none,
       3,
       true,
       "h2",
       {2}},
      {"the same move in the next hand", none, PlayerActionDTO{OpCodes::Fold}, call, 1, true, "h2", {3}},
  };
  for (const Step& step : steps) {
    GameStateDTO state{.seat = 1,
                       .active_seat = step.Active,
                       .last_player_action = step.Own,
                       .update_only_players = !step.Progress,
                       .hand_id = step.Hand};
    state.players = {{.seat = 2, .last_player_action = step.Second}, {.seat = 3, .last_player_action = step.Third}};
    // The deal and the repeated step carry no last_game_action, as nobody moved in them.
    if (step.Progress && !step.Moved.empty()) state.last_game_action = PlayerActionDTO{};
    Show(std::move(state));
    EXPECT_EQ(model.MovedSeats(), step.Moved) << step.What;
  }
}

TEST_F(PokerModelTest, TheLastFullRaiseIsTheStreetsLargestRaiseAndNeverLessWhereTheStreetWasNotFollowed) {
  // At 100/200 on the flop, seat 1 to act: seat 2 bets 500, seat 3 raises to 1,500, seat 2 calls, and seat 4 goes
  // all in for 1,800, a raise of 300 that is short of a full one.
  const auto move = [](std::int64_t code, std::int64_t amount) { return PlayerActionDTO{code, amount}; };
  const auto flop = [&](std::vector<PlayerDTO> players) {
    GameStateDTO state{.seat = 1, .top_bet = 0, .table_street = "flop", .hand_id = "h1"};
    state.table_config.big_blind = 200;
    state.players = std::move(players);
    // Keeps top_bet in line with the players' bets; it stays 0 while there are none.
    for (const PlayerDTO& player : state.players) state.top_bet = std::max(state.top_bet, player.current_bet);
    return state;
  };
  const GameStateDTO steps[] = {
      flop({}),
      flop({{.seat = 2, .current_bet = 500, .last_player_action = move(OpCodes::Raise, 500)}}),
      flop({{.seat = 2, .current_bet = 500, .last_player_action = move(OpCodes::Raise, 500)},
            {.seat = 3, .current_bet = 1'500, .last_player_action = move(OpCodes::Raise, 1'000)}}),
      flop({{.seat = 2, .current_bet = 1'500, .last_player_action = move(OpCodes::Call, 1'000)},
            {.seat = 3, .current_bet = 1'500, .last_player_action = move(OpCodes::Raise, 1'000)}}),
      flop({{.seat = 2, .current_bet = 1'500, .last_player_action = move(OpCodes::Call, 1'000)},
            {.seat = 3, .current_bet = 1'500, .last_player_action = move(OpCodes::Raise, 1'000)},
            {.seat = 4, .current_bet = 1'800, .last_player_action = move(OpCodes::Raise, 300)}}),
  };
  // Without a bet the big blind of 200 counts. The bet of 500 is a raise of 500, and 1,500 - 500
  // makes 1,000. The call changes nothing, and neither does the all-in, whose 1,800 - 1,500 = 300
  // is less than 1,000.
  const std::int64_t followed[] = {200, 500, 1'000, 1'000, 1'000};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    Show(steps[i]);
    EXPECT_EQ(model.LastFullRaise(), followed[i]) << "step " << i;
  }

  // Seen from a later step alone, the raise of seat 3 tells where the bet of seat 2 stood.
  GameStateDTO joined = steps[4];
  // Under a new hand id the raises followed so far no longer count, so the model has this one
  // snapshot to go by.
  joined.hand_id = "h2";
  Show(joined);
  // Seat 3 stands at 1,500 after a raise of 1,000, which puts the bet before it at 500.
  EXPECT_EQ(model.LastFullRaise(), 1'000);
  // Once seat 3 has called the all-in, nothing tells how the 1,500 came about; taken as one raise, it asks for more
  // than the server would, never for less.
  joined.hand_id = "h3";
  // The call of 300 hides the earlier raise of 1,000. What is left is seat 4's raise, which puts
  // the bet before it at 1,800 - 300 = 1,500.
  joined.players[1] = {.seat = 3, .current_bet = 1'800, .last_player_action = move(OpCodes::Call, 300)};
  Show(joined);
  EXPECT_EQ(model.LastFullRaise(), 1'500);

  // A new street starts again from the big blind, whatever the last one raised; pre-flop the blind counts as a bet.
  GameStateDTO turn = flop({{.seat = 2, .current_bet = 0, .last_player_action = move(OpCodes::Raise, 900)}});
  // The hand is still h1 apart from h2 and h3 in between, and seat 2 carries a raise of 900 with
  // no bet on this street; that old raise must not count.
  turn.table_street = "turn";
  Show(turn);
  EXPECT_EQ(model.LastFullRaise(), 200);
  // Seat 2 raised the blind of 200 by 400 to 600, so the answer is 400 and not the whole bet.
  GameStateDTO preflop = flop({{.seat = 2, .current_bet = 600, .last_player_action = move(OpCodes::Raise, 400)}});
  preflop.table_street = "preflop";
  preflop.hand_id = "h4";
  Show(preflop);
  EXPECT_EQ(model.LastFullRaise(), 400);
}

TEST(PokerModel, AppendsTheRemoteScenariosOnceTheyCanBeRead) {
  FeatureConfigModel config;
  PokerModel model({{{.name = "Built in"}}}, "", config);
  config.Update({{"poker.debug.scenarios", "{"}});
  // Broken JSON reaches the caller as an exception, and the failed attempt must not keep a later
  // one from loading.
  EXPECT_ANY_THROW(model.LoadTestScenarios());

  config.Update({{"poker.debug.scenarios", R"({"scenarios": [{"name": "Remote"}]})"}});
  model.LoadTestScenarios();
  // A second call must not append the remote scenarios again: the list stays at two, the built-in
  // one first.
  model.LoadTestScenarios();
  ASSERT_EQ(model.TestScenariosList.scenarios.size(), 2U);
  EXPECT_EQ(model.TestScenariosList.scenarios[1].name, "Remote");
}

}  // namespace
}  // namespace vorlix
