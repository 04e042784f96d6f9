/*
 * Plays match scenarios through TCP sockets and in real time. SetUp opens the host, gives its port
 * to the sandbox server and binds the TCP network as the players' HTTP and WebSocket client.
 * RunTill then drives the loop through Qt until a condition holds, and throws when it does not.
 */
#include "platform/tcp/TcpHost.h"
#include "platform/tcp/TcpNetwork.h"
#include "tests/harness/QtForTests.h"
#include "tests/scenarios/match/MatchScenario.h"

namespace vorlix {
namespace {

struct TestNakamaOverSockets : MatchScenario {
  void SetUp() override {
    // Port 0 leaves the choice to the system, so the host must exist before the options can name
    // its port.
    host.emplace(loop, 0);
    const sandbox::SandboxOptions options{.DataFolder = folder.Path() / "sandbox",
                                          .Port = host->Port(),
                                          .Seed = random.NextBits(),
                                          .Fast = true,
                                          .TestersPrivileges = true};
    host->Serve(server.emplace(options, loop));
    settings = server->ClientSettings();
    platform.BindInstance(wire).As<IHttpClient, IWebSocketClient>();
  }

  void RunTill(const std::function<bool()>& condition) override {
    if (!qt.RunInRealTimeUntil(condition)) throw TestPokerFailure("The step did not end");
  }

  QtForTests qt{loop};
  TcpNetwork wire{loop};
  std::optional<TcpHost> host;
};

TEST_F(TestNakamaOverSockets, When2PlayerAndOnlyChecks_VerifyPots) {
  const auto players = GetPlayersInOrderFromDealer(Seat(2));
  ExpectPot(players[0], SmallBlindBet + BigBlindBet, players);
  Call(players[0]);
  for (int turn = 0; turn < 7; ++turn) {
    // Turn 0 is the big blind's check before the flop. Turns 1 to 6 are two checks on each of
    // three streets, with players[1] first every time.
    Check({players[turn == 0 ? 1 : turn % 2]});
    ExpectPot(players[0], 2 * BigBlindBet, players);
  }
  EXPECT_TRUE(players[0]->State()->hand_has_ended);
}

TEST_F(TestNakamaOverSockets, ARefusedSocketTellsItsStatus) {
  MatchClient client(NakamaEnvironment::From(settings), 30s, wire, wire, loop);
  const auto socket = client.OpenSocket({.Token = "forged"}, {.ConnectTimeout = 30s});
  RunTill([&] { return socket->IsClosed(); });
  EXPECT_EQ(socket->Error().value().Status(), 401) << socket->Error()->what();
}

}  // namespace
}  // namespace vorlix
