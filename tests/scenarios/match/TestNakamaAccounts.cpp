// The match server and the backend together, over a player who has an account.
#include <nlohmann/json.hpp>

#include "tests/scenarios/match/MatchScenario.h"

namespace vorlix {
namespace {

using sandbox::holdem::Move;
using TestNakamaAccounts = MatchScenario;

// The bot folds whenever it must act, so the player's raise ends the hand with no showdown and the
// winnings are known exactly.
TEST_F(TestNakamaAccounts, WinningsAreInTheBalanceOnceThePlayerHasLeft) {
  const std::string userId = "rival-riverqueen";  // one of the seeded accounts
  const std::string sessionToken = server->BackDoor().OpenSession(userId);
  settings = settings.With(Settings(Json{{"testPlayers", {{"userId", userId}, {"sessionToken", sessionToken}}}}));
  server->BackDoor().SetBalance(userId, "chip", 250'000);
  server->TablesBackDoor().SteerBots([](int, const auto&) { return Move{Move::Kind::Fold}; });

  Player* const player = Seat(1, /*bots=*/1)[0];
  EXPECT_EQ(player->State()->profile->nickname, "RiverQueen");
  // Taking a seat moves the buy-in out of the account at once: 250'000 less 100'000 leaves
  // 150'000.
  EXPECT_EQ(server->BackDoor().Balance(userId, "chip"), 150'000);
  const std::int64_t handsWon = player->State()->profile->stats.handsWonTotal;
  Raise(player, 2000);
  Do(session.WaitForStateChange());
  Do(session.DisconnectPlayers());
  EXPECT_EQ(server->Accounts().FindProfile(userId)->Stats.HandsWonTotal, handsWon + 1);
  // The stack returns to the account only when the player leaves. The raise itself comes back
  // uncalled, so the gain over the starting balance is just the bot's big blind.
  EXPECT_EQ(server->BackDoor().Balance(userId, "chip"), 250'000 + BigBlindBet);
}

}  // namespace
}  // namespace vorlix
