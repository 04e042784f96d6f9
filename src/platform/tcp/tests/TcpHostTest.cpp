// How the host keeps slow, idle and greedy connections from crowding out the people it serves.
#include <fmt/format.h>
#include <sys/resource.h>

#include <QTcpSocket>

#include "platform/tcp/TcpHost.h"
#include "platform/tcp/TcpNetwork.h"
#include "platform/tcp/tests/HostClients.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

/// Two machines' shares fill the host: five connections and three sockets each.
constexpr ConnectionLimits Limits{.RequestDeadline = 10s,
                                  .RequestMoment = 2s,
                                  .IdleLimit = 60s,
                                  .AnswerDeadline = 60s,
                                  .Connections = 10,
                                  .Sockets = 6,
                                  .Buffered = 64 << 20,
                                  .Machines = 2};

class TcpHostTest : public PlatformTest {
protected:
  TcpHostTest() { host.Serve(server); }

  bool Until(const std::function<bool()>& condition) { return qt.RunInRealTimeUntil(condition, 10s); }
  /// Lets the host do what it would, for a moment that would show what it should not.
  void Settle() {
    (void)qt.RunInRealTimeUntil([] { return false; }, 0.3s);
  }
  static bool AllSent(const std::deque<RawClient>& clients) { return std::ranges::all_of(clients, &RawClient::IsSent); }
  static std::ptrdiff_t OpenOnes(const std::deque<RawClient>& clients) {
    return std::ranges::count_if(clients, &RawClient::IsOpen);
  }

  /// A whole exchange through the game's own client, on a connection of its own.
  HttpResponse Exchange() {
    HttpCall call(tcp, {.Url = fmt::format("http://127.0.0.1:{}/hello", host.Port())});
    EXPECT_TRUE(Until([&] { return call.IsDone(); }));
    return call.Response();
  }

  QtForTests qt{loop};
  SocketServer server;
  TcpHost host{loop, 0, Limits};
  TcpNetwork tcp{loop};
};

TEST_F(TcpHostTest, ARequestMustArriveWholeInTimeAndAnIdleConnectionIsClosed) {
  std::deque<RawClient> clients;
  RawClient& dripping = clients.emplace_back(host.Port(), HalfARequest);
  RawClient& silent = clients.emplace_back(host.Port(), "");
  RawClient& kept = clients.emplace_back(host.Port(), WholeRequest);
  ASSERT_TRUE(Until([&] { return AllSent(clients) && kept.Heard().starts_with("HTTP/1.1 200"); }));

  Run(Limits.RequestDeadline - 1s);
  // More of the same request buys no more time.
  dripping.Send("X-More: ");
  ASSERT_TRUE(Until([&] { return dripping.IsSent(); }));
  EXPECT_EQ(Exchange().Body, "/hello");
  EXPECT_EQ(OpenOnes(clients), 3);

  Run(2s);
  ASSERT_TRUE(Until([&] { return !dripping.IsOpen() && !silent.IsOpen(); }));
  EXPECT_TRUE(dripping.Heard().starts_with("HTTP/1.1 408"));
  EXPECT_TRUE(kept.IsOpen());

  Run(Limits.IdleLimit);
  EXPECT_TRUE(Until([&] { return !kept.IsOpen(); }));
}

TEST_F(TcpHostTest, AFloodFromOneMachineGivesWayWithinItsShare) {
  auto seated = tcp.Connect(fmt::format("ws://127.0.0.1:{}/ws", host.Port()));
  std::vector<std::string> heard;
  seated->Received.Subscribe([&](const std::string& text) { heard.push_back(text); }).Detach();
  ASSERT_TRUE(Until([&] { return !server.sockets.empty(); }));
  std::deque<RawClient> begun;
  RawClient& kept = begun.emplace_back(host.Port(), WholeRequest);
  RawClient& half = begun.emplace_back(host.Port(), HalfARequest);
  RawClient& answered = begun.emplace_back(host.Port(), BigRequest, /*reads=*/false);
  ASSERT_TRUE(
      Until([&] { return AllSent(begun) && kept.Heard().starts_with("HTTP/1.1 200") && answered.HasHeardSome(); }));

  std::deque<RawClient> silent;
  for (int newcomer = 0; newcomer < 40; ++newcomer) silent.emplace_back(host.Port(), "", true, Crowd);
  ASSERT_TRUE(Until([&] { return OpenOnes(silent) == Limits.Share(Limits.Connections); }));
  EXPECT_TRUE(silent.back().IsOpen()) << "the one that waited longest gave way";
  EXPECT_EQ(OpenOnes(begun), 3) << "another machine's kept-alive connection stays";

  // Those of other machines are served on.
  EXPECT_EQ(Exchange().Body, "/hello");
  kept.Send("GET /again HTTP/1.1\r\n\r\n");
  half.Send("\r\n");
  ASSERT_TRUE(Until([&] { return kept.Heard().ends_with("/again") && half.Heard().ends_with("/"); }));
  answered.ReadOn();
  ASSERT_TRUE(Until([&] { return answered.Heard().size() > BigAnswer; }));
  seated->Send("still here");
  ASSERT_TRUE(Until([&] { return !heard.empty(); }));
  EXPECT_EQ(heard.front(), "echo still here");

  // A machine whose share has begun requests is turned away at once.
  std::deque<RawClient> halves;
  for (int slow = 0; slow < Limits.Share(Limits.Connections); ++slow)
    halves.emplace_back(host.Port(), HalfARequest, true, Crowd);
  ASSERT_TRUE(Until([&] { return AllSent(halves) && OpenOnes(silent) == 0; }));
  RawClient turned(host.Port(), WholeRequest, true, Crowd);
  ASSERT_TRUE(Until([&] { return !turned.IsOpen(); }));
  EXPECT_TRUE(turned.Heard().starts_with("HTTP/1.1 503")) << turned.Heard();
}

TEST_F(TcpHostTest, KeptAliveConnectionsOfTheMachineHoldingTheMostGiveWayFirst) {
  ConnectionLimits oneMachine = Limits;
  oneMachine.Machines = 1;
  TcpHost full(loop, 0, oneMachine);
  full.Serve(server);
  // The crowd's machine holds the most, its oldest connections have begun requests, and the rest are kept alive.
  std::deque<RawClient> begun;
  std::deque<RawClient> hogs;
  for (int slow = 0; slow < 2; ++slow) begun.emplace_back(full.Port(), HalfARequest, true, Crowd);
  ASSERT_TRUE(Until([&] { return AllSent(begun); }));
  for (int hog = 0; hog < 5; ++hog) hogs.emplace_back(full.Port(), WholeRequest, true, Crowd);
  ASSERT_TRUE(Until([&] { return std::ranges::all_of(hogs, [](RawClient& hog) { return hog.Heard().size() > 0; }); }));
  for (int slow = 0; slow < 3; ++slow) begun.emplace_back(full.Port(), HalfARequest, true, Player);
  ASSERT_TRUE(Until([&] { return AllSent(begun); }));
  Settle();

  // The host is full, and one kept alive makes room.
  HttpCall call(tcp, {.Url = fmt::format("http://127.0.0.1:{}/hello", full.Port())});
  ASSERT_TRUE(Until([&] { return call.IsDone(); }));
  EXPECT_EQ(call.Response().Body, "/hello");
  EXPECT_EQ(OpenOnes(hogs), 4);
  EXPECT_EQ(OpenOnes(begun), 5);
}

TEST_F(TcpHostTest, OfTwoMachinesKeptAliveTheOneHoldingMoreGivesWay) {
  // The other machine's kept-alive connections came first, so by age alone they would go first.
  std::deque<RawClient> others;
  std::deque<RawClient> crowd;
  std::deque<RawClient> begun;
  for (int kept = 0; kept < 2; ++kept) others.emplace_back(host.Port(), WholeRequest, true, Others);
  ASSERT_TRUE(Until([&] { return std::ranges::all_of(others, [](RawClient& c) { return !c.Heard().empty(); }); }));
  for (int kept = 0; kept < 4; ++kept) crowd.emplace_back(host.Port(), WholeRequest, true, Crowd);
  ASSERT_TRUE(Until([&] { return std::ranges::all_of(crowd, [](RawClient& c) { return !c.Heard().empty(); }); }));
  for (int slow = 0; slow < 4; ++slow) begun.emplace_back(host.Port(), HalfARequest, true, Player);
  ASSERT_TRUE(Until([&] { return AllSent(begun); }));
  Settle();

  RawClient newcomer(host.Port(), WholeRequest, true, Spread(0));
  ASSERT_TRUE(Until([&] { return newcomer.Heard().starts_with("HTTP/1.1 200"); }));
  EXPECT_EQ(OpenOnes(crowd), 3);
  EXPECT_EQ(OpenOnes(others), 2);
  EXPECT_EQ(OpenOnes(begun), 4);
}

TEST_F(TcpHostTest, WhereNoMachineHoldsMoreTheRequestBegunLongestAgoGivesWayAfterAMoment) {
  std::deque<RawClient> halves;
  for (int machine = 0; machine < Limits.Connections; ++machine) {
    halves.emplace_back(host.Port(), HalfARequest, true, Spread(machine));
    // Each begins after the one before, so that the first is plainly the oldest.
    ASSERT_TRUE(Until([&] { return AllSent(halves); }));
    Run(0.01s);
  }
  Settle();

  // Within the moment every begun request may still arrive, and the newcomer waits.
  RawClient newcomer(host.Port(), WholeRequest, true, Player);
  Settle();
  EXPECT_EQ(newcomer.Heard(), "");
  Run(Limits.RequestMoment);
  // Long before any request's deadline.
  ASSERT_TRUE(qt.RunInRealTimeUntil([&] { return newcomer.Heard().starts_with("HTTP/1.1 200"); }, 1s));
  EXPECT_FALSE(halves.front().IsOpen());
  EXPECT_EQ(OpenOnes(halves), Limits.Connections - 1);
}

TEST_F(TcpHostTest, WhereNoMachineHoldsMoreTheSocketSilentLongestGivesWayAndPongsAreNotSpeaking) {
  std::deque<RawClient> crowd;
  for (int machine = 0; machine < Limits.Sockets; ++machine) {
    RawClient& socket = crowd.emplace_back(host.Port(), SocketRequest, true, Spread(machine));
    ASSERT_TRUE(Until([&] { return socket.Heard().starts_with("HTTP/1.1 101"); }));
    Run(0.01s);
  }
  // All but the first speak, and then the first sends only a pong.
  for (std::size_t speaking = 1; speaking < crowd.size(); ++speaking) crowd[speaking].SendFrame(1, "hi");
  ASSERT_TRUE(Until([&] {
    return std::all_of(crowd.begin() + 1, crowd.end(), [](RawClient& c) { return c.Heard().ends_with("echo hi"); });
  }));
  Run(0.01s);
  crowd.front().SendFrame(10, "");
  ASSERT_TRUE(Until([&] { return AllSent(crowd); }));
  Settle();

  auto newcomer = tcp.Connect(fmt::format("ws://127.0.0.1:{}/ws", host.Port()));
  ASSERT_TRUE(Until([&] { return newcomer->IsOpen() && !crowd.front().IsOpen(); }));
  EXPECT_EQ(OpenOnes(crowd), Limits.Sockets - 1);
}

TEST_F(TcpHostTest, AFreshSilentConnectionGivesWayToAnotherMachineOnlyOnceItsFirstSegmentIsLate) {
  std::deque<RawClient> silent;
  for (int machine = 0; machine < Limits.Connections; ++machine)
    silent.emplace_back(host.Port(), "", true, Spread(machine));
  ASSERT_TRUE(Until([&] { return AllSent(silent); }));
  Settle();

  RawClient newcomer(host.Port(), WholeRequest, true, Player);
  Settle();
  EXPECT_EQ(newcomer.Heard(), "") << "a client whose first segment was lost would be reset";
  EXPECT_EQ(OpenOnes(silent), Limits.Connections);

  Run(std::max(Limits.FirstSegment, Limits.RequestMoment));
  ASSERT_TRUE(Until([&] { return newcomer.Heard().starts_with("HTTP/1.1 200"); }));
  EXPECT_EQ(OpenOnes(silent), Limits.Connections - 1);
}

TEST_F(TcpHostTest, WhenNoneMayGiveWayANewcomerIsServedLater) {
  std::deque<RawClient> halves;
  for (const auto& [machine, count] : {std::pair{Crowd, 4}, {Player, 4}, {Others, 2}}) {
    for (int slow = 0; slow < count; ++slow) halves.emplace_back(host.Port(), HalfARequest, true, machine);
  }
  ASSERT_TRUE(Until([&] { return AllSent(halves); }));
  Settle();

  RawClient newcomer(host.Port(), WholeRequest, true, Crowd);
  Settle();
  EXPECT_EQ(newcomer.Heard(), "");
  EXPECT_EQ(OpenOnes(halves), Limits.Connections);

  Run(Limits.RequestDeadline);
  ASSERT_TRUE(Until([&] { return newcomer.Heard().starts_with("HTTP/1.1 200"); }));
  EXPECT_EQ(OpenOnes(halves), 0);
}

TEST_F(TcpHostTest, AnAnswerIsTakenWholeInTimeAndOneAtATime) {
  std::string greedy;
  for (int request = 0; request < 20; ++request) greedy += BigRequest;
  RawClient trickling(host.Port(), greedy, /*reads=*/false);
  ASSERT_TRUE(Until([&] { return trickling.HasHeardSome(); }));
  Settle();
  EXPECT_EQ(server.handled, 1) << "the next request waits until the answer has been taken";

  const int nibbles = static_cast<int>(Limits.AnswerDeadline / 9s);
  for (int nibble = 0; nibble < nibbles; ++nibble) {
    Run(9s);
    trickling.Nibble(qt);
    ASSERT_TRUE(trickling.IsOpen()) << "after " << nibble + 1 << " nibbles";
  }
  Run(9s);
  trickling.ReadOn();
  ASSERT_TRUE(Until([&] { return !trickling.IsOpen(); }));
  EXPECT_LT(trickling.Heard().size(), BigAnswer);
  EXPECT_EQ(server.handled, 1);
  EXPECT_EQ(Exchange().Body, "/hello");
}

TEST_F(TcpHostTest, TheAnswersToRequestsSentTogetherShareOneDeadline) {
  std::string pipelined;
  for (int request = 0; request < 400; ++request) pipelined += "GET /mid HTTP/1.1\r\n\r\n";
  RawClient trickling(host.Port(), pipelined, /*reads=*/false);
  ASSERT_TRUE(Until([&] { return trickling.HasHeardSome(); }));

  const int nibbles = static_cast<int>(Limits.AnswerDeadline / 9s);
  for (int nibble = 0; nibble < nibbles; ++nibble) {
    Run(9s);
    trickling.Nibble(qt);
  }
  const int answered = server.handled;
  EXPECT_GT(answered, 1) << "each nibble lets more answers out";
  Run(9s);
  trickling.ReadOn();
  ASSERT_TRUE(Until([&] { return !trickling.IsOpen(); }));
  EXPECT_LT(trickling.Heard().size(), 400 * MidAnswer);
}

TEST_F(TcpHostTest, ASocketWhoseReaderStopsIsClosedAtItsBound) {
  RawClient stopped(host.Port(), SocketRequest, /*reads=*/false);
  ASSERT_TRUE(Until([&] { return !server.sockets.empty(); }));
  IWebSocket& socket = *server.sockets.front();
  std::string closed = "open";
  socket.Closed.Subscribe([&](const std::string& error) { closed = error; }).Detach();

  const std::string snapshot(8 * 1024, 's');
  std::size_t sent = 0;
  for (int message = 0; message < 10'000 && socket.Send(snapshot); ++message) {
    sent += snapshot.size();
    if (message % 64 == 0) Settle();
  }
  EXPECT_FALSE(socket.IsOpen());
  EXPECT_LT(sent, 64U << 20) << "the kernel's buffers and the bound, no more";
  ASSERT_TRUE(Until([&] { return closed != "open"; }));
  EXPECT_NE(closed, "");
  EXPECT_EQ(Exchange().Body, "/hello");
}

TEST_F(TcpHostTest, OneMachineHoldsItsShareOfTheSocketsAndTheFileLimitIsRaised) {
  std::vector<std::unique_ptr<IWebSocket>> players;
  std::vector<std::string> closings;
  const auto open = [&](int port) {
    IWebSocket& player = *players.emplace_back(tcp.Connect(fmt::format("ws://127.0.0.1:{}/ws", port)));
    player.Closed.Subscribe([&](const std::string& error) { closings.push_back(error); }).Detach();
  };
  const int share = Limits.Share(Limits.Sockets);
  for (int player = 0; player <= share; ++player) open(host.Port());
  ASSERT_TRUE(Until([&] { return std::ssize(server.sockets) == share && closings.size() == 1; }));
  EXPECT_TRUE(closings.front().find("503") != std::string::npos) << closings.front();
  // The crowd's machine has a share of its own, and no more.
  std::deque<RawClient> crowd;
  for (int socket = 0; socket <= share; ++socket) crowd.emplace_back(host.Port(), SocketRequest, true, Crowd);
  ASSERT_TRUE(Until([&] { return std::ssize(server.sockets) == 2 * share && OpenOnes(crowd) == share; }));

  // A socket that closes makes room for the next.
  server.sockets.front().reset();
  ASSERT_TRUE(Until([&] { return closings.size() == 2; }));
  open(host.Port());
  ASSERT_TRUE(Until([&] { return std::ssize(server.sockets) == 2 * share + 1; }));

  // In a host that one machine has filled, that machine gives way to another's.
  ConnectionLimits oneMachine = Limits;
  oneMachine.Machines = 1;
  TcpHost full(loop, 0, oneMachine);
  full.Serve(server);
  std::deque<RawClient> filling;
  for (int socket = 0; socket < oneMachine.Sockets; ++socket)
    filling.emplace_back(full.Port(), SocketRequest, true, Crowd);
  ASSERT_TRUE(Until([&] { return std::ssize(server.sockets) == 2 * share + 1 + oneMachine.Sockets; }));
  open(full.Port());
  ASSERT_TRUE(Until([&] { return std::ssize(server.sockets) == 2 * share + 2 + oneMachine.Sockets; }));
  ASSERT_TRUE(Until([&] { return OpenOnes(filling) == oneMachine.Sockets - 1; }));
  EXPECT_TRUE(Until([&] { return players.back()->IsOpen(); }));

  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  rlimit lowered = before;
  lowered.rlim_cur = std::min<rlim_t>(before.rlim_max, 256);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  const std::uint64_t raised = RaiseFileLimit();
  rlimit after{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &after), 0);
  setrlimit(RLIMIT_NOFILE, &before);
  EXPECT_EQ(after.rlim_cur, before.rlim_max);
  EXPECT_EQ(raised, after.rlim_cur);
}

/// What the crowd's raw socket heard when the host closed it: the close frame's code, or 0.
int CloseCode(const std::string& heard) {
  const std::size_t close = heard.rfind("\x88");
  if (close == std::string::npos || close + 4 > heard.size()) return 0;
  return static_cast<std::uint8_t>(heard[close + 2]) << 8 | static_cast<std::uint8_t>(heard[close + 3]);
}

TEST_F(TcpHostTest, AFrameIsJudgedByItsHead) {
  const std::int64_t bound = Limits.SocketMessage;
  const std::string most(static_cast<std::size_t>(bound) - 100, 'x');
  struct Case {
    const char* name;
    std::function<void(RawClient&)> send;
    int code;
  };
  const std::vector<Case> cases{
      {"a frame declared 2^31-2 bytes", [](RawClient& c) { c.SendFrame(1, "", true, (1ULL << 31) - 2); }, 1009},
      {"a frame one byte over", [&](RawClient& c) { c.SendFrame(1, "", true, bound + 1); }, 1009},
      {"fragments that add up to more",
       [&](RawClient& c) {
         c.SendFrame(1, most, false);
         c.SendFrame(0, "", true, 101);
       },
       1009},
      {"an unmasked frame", [](RawClient& c) { c.SendFrame(1, "hi", true, {}, false); }, 1002},
      {"a continuation of nothing", [](RawClient& c) { c.SendFrame(0, "hi"); }, 1002},
      {"a long ping", [](RawClient& c) { c.SendFrame(9, std::string(126, 'p')); }, 1002},
      {"text that is not UTF-8", [](RawClient& c) { c.SendFrame(1, "\xff\xfe"); }, 1007},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    RawClient crowd(host.Port(), SocketRequest, true, Crowd);
    ASSERT_TRUE(Until([&] { return crowd.Heard().starts_with("HTTP/1.1 101"); }));
    each.send(crowd);
    ASSERT_TRUE(Until([&] { return !crowd.IsOpen(); }));
    EXPECT_EQ(CloseCode(crowd.Heard()), each.code);
  }

  // A whole message up to the bound is taken, in fragments too, and pings between them are answered.
  RawClient honest(host.Port(), SocketRequest, true, Crowd);
  ASSERT_TRUE(Until([&] { return honest.Heard().starts_with("HTTP/1.1 101"); }));
  honest.SendFrame(1, most, false);
  honest.SendFrame(9, "p");
  honest.SendFrame(0, "0123456789");
  ASSERT_TRUE(Until([&] { return honest.Heard().size() > most.size(); }));
  EXPECT_NE(honest.Heard().find("\x8a\x01p"), std::string::npos) << "the pong";
  EXPECT_TRUE(honest.Heard().ends_with(most + "0123456789"));

  // A body's length is judged when the head has come.
  RawClient body(host.Port(), "POST / HTTP/1.1\r\nContent-Length: 2147483646\r\n\r\n", true, Crowd);
  ASSERT_TRUE(Until([&] { return !body.IsOpen(); }));
  EXPECT_TRUE(body.Heard().starts_with("HTTP/1.1 413"));
}

TEST_F(TcpHostTest, OneMachinesUnfinishedBodiesAndFramesCannotTakeTheBytesOfAnother) {
  ConnectionLimits small = Limits;
  small.Buffered = 4 << 20;
  TcpHost tight(loop, 0, small);
  tight.Serve(server);
  const std::string head = "POST / HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n";
  const std::string most(900 << 10, 'b');

  // Past its share of bytes, the crowd's machine is not read: not even a whole small request.
  std::deque<RawClient> crowd;
  for (int slow = 0; slow < 3; ++slow) crowd.emplace_back(tight.Port(), head + most, true, Crowd);
  ASSERT_TRUE(Until([&] { return AllSent(crowd); }));
  Settle();
  RawClient waiting(tight.Port(), WholeRequest, true, Crowd);
  Settle();
  EXPECT_EQ(waiting.Heard(), "");

  HttpCall call(tcp, {.Method = "POST",
                      .Url = fmt::format("http://127.0.0.1:{}/whole", tight.Port()),
                      .Body = std::string(1 << 20, 'p')});
  ASSERT_TRUE(Until([&] { return call.IsDone(); }));
  EXPECT_EQ(call.Response().Body, "/whole");

  // Unfinished frames count as well, and past the host's budget the largest holder of the machine holding the most
  // is closed.
  std::deque<RawClient> others;
  for (int socket = 0; socket < 2; ++socket) {
    RawClient& framing = others.emplace_back(tight.Port(), SocketRequest, true, Others);
    ASSERT_TRUE(Until([&] { return framing.Heard().starts_with("HTTP/1.1 101"); }));
    framing.SendFrame(1, most, true, 1 << 20);
  }
  ASSERT_TRUE(Until([&] { return AllSent(others) && OpenOnes(crowd) == 2; }));
  EXPECT_EQ(OpenOnes(others), 2);

  // Once the crowd's machine holds less, it is read again.
  Run(small.RequestDeadline);
  ASSERT_TRUE(Until([&] { return waiting.Heard().starts_with("HTTP/1.1 200"); }));
}

TEST_F(TcpHostTest, ASilentSocketIsPingedAndClosedUnlessItAnswers) {
  RawClient mute(host.Port(), SocketRequest, true, Crowd);
  auto watching = tcp.Connect(fmt::format("ws://127.0.0.1:{}/ws", host.Port()));
  std::string closed = "open";
  watching->Closed.Subscribe([&](const std::string& error) { closed = error; }).Detach();
  ASSERT_TRUE(Until([&] { return mute.Heard().starts_with("HTTP/1.1 101") && watching->IsOpen(); }));

  // The game's client answers pings by itself; the mute one never does.
  for (Seconds waited{}; waited < Limits.SocketSilence; waited += Limits.SocketPing) {
    Run(Limits.SocketPing);
    Settle();
    EXPECT_TRUE(watching->IsOpen());
  }
  EXPECT_NE(mute.Heard().find("\x89"), std::string::npos) << "a ping";
  ASSERT_TRUE(Until([&] { return !mute.IsOpen(); }));
  EXPECT_EQ(CloseCode(mute.Heard()), 1001);
  for (Seconds waited{}; waited < Limits.SocketSilence; waited += Limits.SocketPing) {
    Run(Limits.SocketPing);
    Settle();
  }
  EXPECT_TRUE(watching->IsOpen());
  EXPECT_EQ(closed, "open");

  // A message begun must arrive whole in time, as a request must.
  RawClient dripping(host.Port(), SocketRequest, true, Crowd);
  ASSERT_TRUE(Until([&] { return dripping.Heard().starts_with("HTTP/1.1 101"); }));
  dripping.SendFrame(1, "begun", false);
  Settle();
  Run(Limits.RequestDeadline);
  ASSERT_TRUE(Until([&] { return !dripping.IsOpen(); }));
  EXPECT_EQ(CloseCode(dripping.Heard()), 1008);
}

TEST_F(TcpHostTest, AWaveOfNewMachinesTakesItsTurnsAfterASeatedPlayer) {
  ConnectionLimits roomy = Limits;
  roomy.Connections = 64;
  roomy.Machines = 32;
  TcpHost wide(loop, 0, roomy);
  wide.Serve(server);
  auto seated = tcp.Connect(fmt::format("ws://127.0.0.1:{}/ws", wide.Port()));
  std::vector<std::string> heard;
  seated->Received.Subscribe([&](const std::string& text) { heard.push_back(text); }).Detach();
  ASSERT_TRUE(Until([&] { return seated->IsOpen(); }));
  seated->Send("ping");
  ASSERT_TRUE(Until([&] { return heard.size() == 1; }));
  Run(2s);

  // Each of the wave is within its first burst, and together they would keep the thread for more than a second. Their
  // requests come whole at once.
  server.work = 60ms;
  constexpr int Wave = 24;
  constexpr std::string_view Heavy = "GET /heavy HTTP/1.1\r\n\r\n";
  std::deque<RawClient> wave;
  for (int machine = 0; machine < Wave; ++machine) {
    wave.emplace_back(wide.Port(), Heavy.substr(0, Heavy.size() - 2), true, Spread(machine));
  }
  ASSERT_TRUE(Until([&] { return AllSent(wave); }));
  Settle();
  for (RawClient& machine : wave) machine.Send("\r\n");
  ASSERT_TRUE(Until([&] { return AllSent(wave); }));
  const int before = server.worked;
  seated->Send("ping");
  ASSERT_TRUE(Until([&] { return heard.size() == 2; }));
  EXPECT_LE(server.echoedAfter - before, 3) << "of " << Wave - before << " waiting";
  ASSERT_TRUE(Until([&] { return server.worked == Wave; }));
}

TEST_F(TcpHostTest, TheHostsOwnWorkAndAMessageWhoseHandlerDropsItsSocketAreMetered) {
  server.work = 400ms;
  const std::string slowCheck = std::string(SocketRequest).replace(4, 3, "/ws-checked-at-length");
  struct Case {
    const char* name;
    std::function<void(RawClient&)> send;
  };
  const std::vector<Case> cases{
      {"a message whose handler drops its socket", [](RawClient& c) { c.SendFrame(1, "heavy, then go"); }},
      {"a socket whose opening is checked at length", [&](RawClient& c) { c.Send(slowCheck); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    server.worked = 0;
    RawClient crowd(host.Port(), each.name == cases.front().name ? SocketRequest : "", true, Crowd);
    ASSERT_TRUE(Until([&] { return crowd.IsSent(); }));
    each.send(crowd);
    ASSERT_TRUE(Until([&] { return server.worked == 1 && crowd.IsSent(); }));

    // Its machine owes the time, and waits until it has paid it back.
    RawClient next(host.Port(), WholeRequest, true, Crowd);
    Settle();
    EXPECT_EQ(next.Heard(), "");
    Run(1s);
    EXPECT_TRUE(Until([&] { return next.Heard().starts_with("HTTP/1.1 200"); }));
    Run(10s);
  }
}

TEST_F(TcpHostTest, ARequestThatCameWholeAndWaitsForItsTurnIsNotTimedOut) {
  ConnectionLimits quick = Limits;
  quick.RequestDeadline = 0.5s;
  TcpHost strict(loop, 0, quick);
  strict.Serve(server);
  server.work = 400ms;
  // Two whole requests at once: whichever goes first puts its machine past its burst, and the other waits, whole,
  // past its deadline for the machine to pay back its time.
  std::deque<RawClient> crowd;
  for (int connection = 0; connection < 2; ++connection) {
    crowd.emplace_back(strict.Port(), "GET /heavy HTTP/1.1\r\n\r\n", true, Crowd);
  }
  ASSERT_TRUE(Until([&] { return AllSent(crowd) && server.worked == 1; }));
  Settle();
  Run(2s);
  ASSERT_TRUE(Until([&] { return server.worked == 2; }));
  for (RawClient& each : crowd) EXPECT_TRUE(Until([&] { return each.Heard().starts_with("HTTP/1.1 200"); }));
}

TEST_F(TcpHostTest, OneMachinesHeavyMessagesAndRequestsDoNotKeepAnothersPingWaiting) {
  server.work = 100ms;
  constexpr int Each = 40;
  for (const bool overSockets : {true, false}) {
    SCOPED_TRACE(overSockets ? "socket messages" : "requests");
    std::deque<RawClient> crowd;
    for (int socket = 0; socket < 3; ++socket) {
      RawClient& heavy = crowd.emplace_back(host.Port(), overSockets ? SocketRequest : "", true, Crowd);
      ASSERT_TRUE(Until([&] { return !overSockets || heavy.Heard().starts_with("HTTP/1.1 101"); }));
    }
    auto seated = tcp.Connect(fmt::format("ws://127.0.0.1:{}/ws", host.Port()));
    std::vector<std::string> heard;
    seated->Received.Subscribe([&](const std::string& text) { heard.push_back(text); }).Detach();
    ASSERT_TRUE(Until([&] { return seated->IsOpen(); }));

    // Enough work for several seconds, sent at once.
    server.worked = 0;
    for (RawClient& heavy : crowd) {
      for (int message = 0; message < Each; ++message) {
        overSockets ? heavy.SendFrame(1, "heavy") : heavy.Send("GET /heavy HTTP/1.1\r\n\r\n");
      }
    }
    ASSERT_TRUE(Until([&] { return AllSent(crowd) && server.worked > 0; }));
    const SystemClock wall;
    seated->Send("ping");
    ASSERT_TRUE(Until([&] { return !heard.empty(); }));
    EXPECT_LT(wall.RealTime(), 1s);
    EXPECT_EQ(heard.front(), "echo ping");
    EXPECT_LT(server.worked, 3 * Each) << "the crowd waits its turn";
    // The crowd leaves, and its debt of time goes with the time that passes.
    server.work = {};
    crowd.clear();
    Run(10s);
    server.work = 100ms;
  }
}

TEST_F(TcpHostTest, NewcomersAreTakenFromTheKernelAtOnceWhileTheHostIsFull) {
  ConnectionLimits shallow = Limits;
  shallow.Backlog = 4;
  TcpHost full(loop, 0, shallow);
  full.Serve(server);
  // The host's connections, and twice as many again that wait: far more than the kernel would hold for it. They come
  // a few at a time, as the kernel would take them.
  std::deque<RawClient> crowd;
  for (int machine = 0; machine < 3 * shallow.Connections; ++machine) {
    crowd.emplace_back(full.Port(), HalfARequest, true, Spread(machine));
    if (machine % shallow.Backlog == shallow.Backlog - 1) {
      ASSERT_TRUE(Until([&] { return AllSent(crowd); }));
      (void)qt.RunInRealTimeUntil([] { return false; }, 0.02s);
    }
  }
  ASSERT_TRUE(Until([&] { return AllSent(crowd); }));
  Settle();

  RawClient newcomer(full.Port(), WholeRequest, true, Player);
  ASSERT_TRUE(qt.RunInRealTimeUntil([&] { return newcomer.IsSent(); }, 0.5s));
  for (int moment = 0; moment < 4 && newcomer.Heard().empty(); ++moment) {
    Run(shallow.RequestMoment);
    Settle();
  }
  EXPECT_TRUE(newcomer.Heard().starts_with("HTTP/1.1 200"));
}

TEST_F(TcpHostTest, ANewcomerOfAMachineThatHoldsLessOrWasNotCutComesInFirst) {
  // The host is full of begun requests, one a machine, each begun a tenth of a second after the one before.
  std::deque<RawClient> halves;
  const Seconds first = loop.Clock().RealTime();
  for (int machine = 0; machine < Limits.Connections; ++machine) {
    halves.emplace_back(host.Port(), HalfARequest, true, Spread(machine));
    ASSERT_TRUE(Until([&] { return AllSent(halves); }));
    Run(0.1s);
  }
  // Each of those machines asks for one more, and then a newcomer of a machine that holds nothing. Each asks for an
  // answer that it takes slowly, so that one let in keeps its place.
  std::deque<RawClient> again;
  for (int machine = 0; machine < Limits.Connections; ++machine) {
    again.emplace_back(host.Port(), "GET /mid HTTP/1.1\r\n\r\n", false, Spread(machine));
  }
  ASSERT_TRUE(Until([&] { return AllSent(again); }));
  RawClient newcomer(host.Port(), "GET /mid HTTP/1.1\r\n\r\n", false, Player);
  ASSERT_TRUE(Until([&] { return newcomer.IsSent(); }));
  Settle();
  const auto answered = [&] { return std::ranges::count_if(again, &RawClient::HasHeardSome); };

  // The oldest request's moment is up: it gives way to the newcomer, not to a crowd that came first.
  Run(first + Limits.RequestMoment + 0.05s - loop.Clock().RealTime());
  ASSERT_TRUE(Until([&] { return newcomer.HasHeardSome(); }));
  EXPECT_FALSE(halves[0].IsOpen());
  EXPECT_EQ(answered(), 0);

  // The next gives way to a machine that holds one, not to the machine that was just cut.
  Run(0.1s);
  ASSERT_TRUE(Until([&] { return answered() == 1; }));
  EXPECT_FALSE(again[0].HasHeardSome());
}

TEST_F(TcpHostTest, PastTheNewcomersBudgetTheOneThatWouldComeInLastGivesWay) {
  ConnectionLimits few = Limits;
  few.Unserved = 4;
  TcpHost full(loop, 0, few);
  full.Serve(server);
  std::deque<RawClient> halves;
  for (int machine = 0; machine < few.Connections; ++machine) {
    halves.emplace_back(full.Port(), HalfARequest, true, Spread(machine));
  }
  ASSERT_TRUE(Until([&] { return AllSent(halves); }));
  std::deque<RawClient> waiting;
  for (int machine = 0; machine < few.Unserved; ++machine) {
    waiting.emplace_back(full.Port(), WholeRequest, true, Spread(machine));
  }
  ASSERT_TRUE(Until([&] { return AllSent(waiting); }));
  Settle();

  // The newcomer's machine holds nothing: one of a machine that holds a connection gives way for it.
  RawClient newcomer(full.Port(), WholeRequest, true, Player);
  ASSERT_TRUE(Until([&] { return OpenOnes(waiting) == few.Unserved - 1; }));
  EXPECT_TRUE(newcomer.IsOpen());
  EXPECT_EQ(newcomer.Heard(), "");
  const auto refused = std::ranges::find_if(waiting, [](const RawClient& c) { return !c.IsOpen(); });
  EXPECT_TRUE(refused->Heard().starts_with("HTTP/1.1 503")) << refused->Heard();
}

}  // namespace
}  // namespace vorlix
