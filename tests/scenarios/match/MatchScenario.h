// The ground of the match scenarios: a fresh sandbox, a session of scripted players, and a shorthand for their steps.
#pragma once

#include "debug/test_players/TestPokerSession.h"
#include "sandbox/host/Sandbox.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {

class MatchScenario : public PlatformTest {
protected:
  static constexpr std::int64_t SmallBlindBet = 1000;
  static constexpr std::int64_t BigBlindBet = 2000;

  using Player = TestPokerPlayer;

  void SetUp() override;
  /// Steps the game until the condition holds.
  virtual void RunTill(const std::function<bool()>& condition);

  /// Runs a step to its end. One that fails throws, which ends the scenario.
  void Do(Routine step);
  /// That many new players, connected one after the other to the table that the server picks.
  std::vector<Player*> Seat(int players, int bots = 0, const std::string& tableConfigId = "");
  /// The dealer first, and then round the table.
  static std::vector<Player*> GetPlayersInOrderFromDealer(std::vector<Player*> players);

  void Call(Player* player) { Do(session.CallAndWaitForStateChange(*player)); }
  /// Each in turn.
  void Check(std::initializer_list<Player*> players);
  void Raise(Player* player, std::int64_t amount) { Do(session.RaiseAndWaitForStateChange(amount, *player)); }
  /// Checks a heads-up hand down from its blinds, and waits for the next deal.
  void Play2PlayerFullGame(Player* dealerSeat, Player* otherSeat);

  /// That the player sees a single pot, of that total and for those players.
  static void ExpectPot(const Player* viewer, std::int64_t total, const std::vector<Player*>& sharers);
  static void ExpectTurn(const Player* viewer, const Player* active);
  static void Banner(std::string_view text);

  std::optional<sandbox::Sandbox> server;
  Subscription listening;
  /// The platform as the players get it.
  Container platform{&services};
  TestPokerSession session{platform};

private:
  void TearDown() override { Do(session.DisconnectPlayers()); }
};

}  // namespace vorlix
