// The least raise that the client offers is the one that the server takes: read from the snapshots, it matches the
// server's rule street after street, however the bots have raised.
#include <fmt/format.h>

#include "tests/scenarios/match/MatchScenario.h"

namespace vorlix {
namespace {

using sandbox::holdem::Move;

struct TestNakamaRaises : MatchScenario {};

TEST_F(TestNakamaRaises, TheClientsLeastRaiseIsTheOneThatTheServerLiftsAShorterRaiseTo) {
  // The bots raise often and by sizes of their own, so that a street holds raises of several sizes.
  server->TablesBackDoor().SteerBots([this](int, const sandbox::holdem::SeatView& view) {
    if (view.May.CanRaise() && random.Value() < 0.35) {
      const auto extra = static_cast<sandbox::holdem::Chips>(random.Value() * 3.0 * static_cast<double>(view.BigBlind));
      return Move{Move::Kind::Raise, view.May.MinRaise + extra};
    }
    return Move{view.May.ToCall > 0 ? Move::Kind::Call : Move::Kind::Check};
  });
  Player& player = *Seat(1, /*bots=*/4)[0];
  PokerModel& model = player.Model();

  // On each turn the player raises one chip short of what the client takes for the least raise. The server lifts
  // that to its own least raise, which must be the client's: were the client's more, the raise would stay a chip short,
  // and were it less, the server would lift it further.
  int raises = 0;
  int facingRaises = 0;
  for (int turn = 0; turn < 400 && (raises < 40 || facingRaises < 15) && !HasFailure(); ++turn) {
    Do(player.SendChangeStake(1'000'000));
    ASSERT_TRUE(RunUntil([&] { return model.HasAvailableActions(); }, 2min));
    const GameStateDTO state = *model.State();
    if (std::ranges::count(state.available_actions, OpCodes::Raise) == 0) {
      model.GetHighestBetThisRound() > state.current_bet ? Call(&player) : Check({&player});
      continue;
    }
    const std::int64_t top = std::max(state.top_bet, model.GetHighestBetThisRound());
    const std::int64_t fullRaise = model.LastFullRaise();
    const std::int64_t least = std::min(top + fullRaise, state.stack + state.current_bet);
    SCOPED_TRACE(fmt::format("{} {}: top bet {}, least raise to {}", state.hand_id, state.table_street, top, least));
    if (least - top < 2) {
      Call(&player);
      continue;
    }
    Raise(&player, least - top - 1);
    const std::optional<PlayerActionDTO> made = model.State()->last_player_action;
    ASSERT_TRUE(made && made->op_code == OpCodes::Raise);
    EXPECT_EQ(made->amount, least - top);
    ++raises;
    facingRaises += fullRaise > state.table_config.big_blind;
  }
  EXPECT_GE(raises, 40);
  EXPECT_GE(facingRaises, 15);
}

}  // namespace
}  // namespace vorlix
