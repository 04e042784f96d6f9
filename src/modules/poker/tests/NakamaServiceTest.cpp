/*
 * Tests how the connection to the match server is made, kept, replaced and given up. Connect asks
 * for a connection and runs half a second, enough when nothing is in the way; `events` collects
 * outcomes in the order they come and `progress` the steps on the way. A test then changes how the
 * server or network behaves and lets time pass.
 */
#include "modules/poker/tests/ConnectionFixture.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using enum ConnectionProgress;

struct NakamaServiceTest : ConnectionFixture {
  NakamaServiceTest() { Watch(nakama.ConnectionFailed, "ConnectionFailed"); }

  // The outcome is noted when the callback runs, which may be long after this returns if the
  // service has to retry.
  void Connect() {
    nakama.Connect([this](bool connected) { events.emplace_back(connected ? "true" : "false"); });
    Run(0.5s);
  }

  std::vector<ConnectionProgress> progress;
  Subscription watching = nakama.ConnectionProgressChanged.Subscribe([this](auto step) { progress.push_back(step); });
};

TEST_F(NakamaServiceTest, CallersShareOneProcessThatBacksOffAndGivesUp) {
  server.loginsFail = true;
  Connect();
  Connect();
  // Joins the process under way: a second one would add logins and another failure to the lists
  // below.
  nakama.Reconnect();
  Run(160s);
  EXPECT_THAT(events, ElementsAre("ConnectionFailed", "false", "false"));
  int attempt = 0;
  for (const double wait : {2, 4, 8, 16, 16}) {
    // The pauses double from 2 s and stay at 16 s. An offset and a tolerance of 0.45 accept 2 to
    // 2.9 s for the first, so an attempt may come late but not early.
    EXPECT_NEAR((server.logins.at(attempt + 1).second - server.logins.at(attempt).second).count(), wait + 0.45, 0.45);
    ++attempt;
  }
  EXPECT_EQ(progress.back(), Waiting);
}

TEST_F(NakamaServiceTest, WaitsForTheInternetToComeBack) {
  Connect();
  network.SetOnline(false);
  // 100 s offline are waited out, while the 141 s below end in failure, so the limit lies between
  // them.
  Run(100s);
  network.SetOnline(true);
  Run(0.5s);
  EXPECT_THAT(progress, ElementsAre(Attempting, Connected, Started, NoInternet, Attempting, Connected));

  network.SetOnline(false);
  Run(141s);
  // The single "true" shows that a callback is not called again when the service reconnects.
  EXPECT_THAT(events, ElementsAre("true", "ConnectionFailed"));
  EXPECT_EQ(progress.back(), NoInternet);
}

TEST_F(NakamaServiceTest, ARefusedSocketFailsAtOnceAndItsSessionIsNotTriedAgain) {
  server.socketRefusal = HttpResponse{.Status = 401};
  Connect();
  EXPECT_THAT(progress, ElementsAre(Attempting, Failed));

  server.socketRefusal = HttpResponse{.Status = 503};
  Connect();
  server.socketRefusal.reset();
  Run(3s);
  EXPECT_THAT(events, ElementsAre("ConnectionFailed", "false", "true"));
  // One login for the session that was refused with 401, and one for the next, which is kept
  // through the 503 and used again.
  EXPECT_EQ(server.logins.size(), 2U);
}

TEST_F(NakamaServiceTest, ASessionIsReusedUntilItNearlyExpiresOrTheUserOrTheirBackendSessionChanges) {
  Connect();
  // A session lasts 10 minutes here. After 7 it is reused; 2 minutes later, with about one left, a
  // new login is made.
  for (const auto& [pause, logins] : {std::pair{7min, 1U}, {2min, 2U}}) {
    nakama.Disconnect(false);
    Skip(pause);
    Connect();
    EXPECT_EQ(server.logins.size(), logins);
  }
  user.SetId("u2");
  Connect();
  EXPECT_EQ(server.logins.back().first, "u2");
  // One socket for the first Connect, two from the loop and one for the new user.
  EXPECT_EQ(server.socketsOpened, 4);

  // The match server refuses a session whose backend session has ended, so a new one needs a new login.
  nakama.Disconnect(false);
  // The user stays the same, so the token alone has to bring about the new login.
  login.session = {{.Id = "u2"}, "next backend token"};
  Connect();
  EXPECT_THAT(server.proofs, ElementsAre("backend token", "backend token", "backend token", "next backend token"));
}

TEST_F(NakamaServiceTest, OnlyALongStayInTheBackgroundClosesTheSocket) {
  Connect();
  // 3 s away keep the socket and 6 s close it; coming back restores the connection in both cases.
  for (const auto& [stay, status] :
       {std::pair{3s, ConnectionStatus::Connected}, {6s, ConnectionStatus::Disconnected}}) {
    app.AppMovedToBackground.Raise();
    Run(stay);
    EXPECT_EQ(nakama.Status(), status);
    app.AppMovedToForeground.Raise();
    Run(10s);
    EXPECT_EQ(nakama.Status(), ConnectionStatus::Connected);
  }
  EXPECT_EQ(server.socketsOpened, 2);
}

TEST_F(NakamaServiceTest, DisconnectingEndsAProcessWithoutSpoilingTheNext) {
  // The call starts connecting by itself. Disconnect ends that attempt, so the call gets an error,
  // and nothing left of it may disturb the Connect that follows.
  nakama.RpcAsync("any", "", [this](const auto& answer) { events.emplace_back(answer.Error->what()); });
  nakama.Disconnect(false);
  Connect();
  EXPECT_THAT(events, ElementsAre("ConnectionFailed", "Can't connect to the server", "true"));
}

TEST_F(NakamaServiceTest, ABrokenOrSilentSocketIsReplaced) {
  Connect();
  // Still unanswered when the sockets drop, so it is reported as lost and not sent again over the
  // new one.
  nakama.RpcAsync("any", "",
                  [this](const auto& answer) { events.emplace_back(answer.Succeed() ? "answered" : "lost"); });
  network.DropSockets();
  Run(0.5s);
  EXPECT_THAT(events, ElementsAre("true", "lost"));
  server.answersPings = false;
  Run(6.5s);
  // The first socket, the one after the drop, and one that replaced it when its pings went
  // unanswered.
  EXPECT_EQ(server.socketsOpened, 3);
}

}  // namespace
}  // namespace vorlix
