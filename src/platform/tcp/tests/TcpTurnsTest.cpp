// How the host gives the machines with work waiting their turns, and what it puts on their books.
#include <fmt/format.h>
#include <sys/resource.h>

#include "platform/tcp/TcpHost.h"
#include "platform/tcp/tests/HostClients.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

/// Notes each request and message in the order the host hands them over, and echoes the messages.
class TurnsServer final : public IServer {
public:
  HttpResponse Handle(const HttpRequest& request) override {
    served.push_back(request.Url);
    return {.Status = 200, .Body = request.Url};
  }
  std::optional<HttpResponse> RefuseSocket(const HttpRequest&) override { return std::nullopt; }
  void AcceptSocket(const HttpRequest&, std::unique_ptr<IWebSocket> accepted) override {
    IWebSocket& socket = *sockets.emplace_back(std::move(accepted));
    socket.Received
        .Subscribe([this, &socket](const std::string& text) {
          served.push_back(text);
          socket.Send(text);
        })
        .Detach();
  }

  /// Where in the order the item was served; the count of all served if it has not been.
  std::ptrdiff_t Place(std::string_view item) const { return std::ranges::find(served, item) - served.begin(); }
  bool HasServed(std::string_view item) const { return Place(item) < std::ssize(served); }

  std::vector<std::string> served;
  std::vector<std::unique_ptr<IWebSocket>> sockets;
};

/// Raises the process's limit on open files for a while, and puts it back.
class FileLimitRaised {
public:
  FileLimitRaised() {
    getrlimit(RLIMIT_NOFILE, &_before);
    RaiseFileLimit();
  }
  FileLimitRaised(const FileLimitRaised&) = delete;
  FileLimitRaised& operator=(const FileLimitRaised&) = delete;
  ~FileLimitRaised() { setrlimit(RLIMIT_NOFILE, &_before); }

private:
  rlimit _before{};
};

class TcpTurnsTest : public PlatformTest {
protected:
  bool Until(const std::function<bool()>& condition) { return qt.RunInRealTimeUntil(condition, 10s); }

  TcpHost& Host(const ConnectionLimits& limits) {
    TcpHost& host = *hosts.emplace_back(std::make_unique<TcpHost>(loop, 0, limits));
    host.Serve(server);
    return host;
  }
  /// A raw client's socket from that machine, once the host has answered its handshake.
  RawClient& OpenSocket(std::deque<RawClient>& clients, int port, const std::string& from) {
    RawClient& client = clients.emplace_back(port, SocketRequest, true, from);
    EXPECT_TRUE(Until([&] { return client.Heard().starts_with("HTTP/1.1 101"); }));
    return client;
  }

  QtForTests qt{loop};
  TurnsServer server;
  std::vector<std::unique_ptr<TcpHost>> hosts;
};

TEST_F(TcpTurnsTest, AtEqualStandingTheMachineThatUsedLessOfLateGoesBeforeAMachineKnownLonger) {
  // Every standing within one grain, and one turn in each pass of the event loop, so that the order is the tie-break's.
  TcpHost& host = Host({.WorkBurst = 10ms, .WorkGrain = 1s, .TurnSlice = 2us});
  std::deque<RawClient> clients;
  RawClient& crowd = OpenSocket(clients, host.Port(), Crowd);
  RawClient& player = OpenSocket(clients, host.Port(), Player);

  // The crowd's next message is always fresh, and its machine has been known longer than the player's.
  constexpr int Many = 100;
  for (int message = 0; message < Many; ++message) crowd.SendFrame(1, fmt::format("crowd {}", message));
  ASSERT_TRUE(Until([&] { return crowd.IsSent() && !server.served.empty(); }));
  player.SendFrame(1, "player");
  ASSERT_TRUE(Until([&] { return server.HasServed("player"); }));
  EXPECT_LT(server.Place("player"), Many / 2) << "served after " << server.served.size() - 1 << " of the crowd's";
  ASSERT_TRUE(Until([&] { return std::ssize(server.served) == Many + 1; }));
}

TEST_F(TcpTurnsTest, TheTurnsOfAPassFollowOneAnotherForASlice) {
  TcpHost& host = Host({});
  std::deque<RawClient> crowd;
  constexpr int Machines = 100;
  constexpr int Each = 2;
  for (int machine = 0; machine < Machines; ++machine) OpenSocket(crowd, host.Port(), Spread(machine));

  // A turn in each pass would take a pass for each of them.
  for (RawClient& machine : crowd) {
    for (int message = 0; message < Each; ++message) machine.SendFrame(1, "hi");
  }
  const Seconds sent = loop.Clock().RealTime();
  ASSERT_TRUE(Until([&] { return std::ssize(server.served) == Machines * Each; }));
  EXPECT_LT(loop.Clock().RealTime() - sent, 0.1s);
}

TEST_F(TcpTurnsTest, AMachineThatOnlyOpensAndClosesConnectionsPaysForTheHostsWork) {
  // As the sandbox does, so that the host may hold the whole flood at once.
  const FileLimitRaised files;
  constexpr int Flood = 400;
  const ConnectionLimits limits{.Connections = 10, .WorkBurst = 2ms, .Machines = 2};
  // Room for the whole flood, so that each of its connections is taken, and closed only by its client.
  ConnectionLimits roomy = limits;
  roomy.Connections = 2 * Flood;
  enum class Flooding { StaysOpen, ClosesAtOnce, ClosesOncePaidFor };
  struct Case {
    const char* name;
    const ConnectionLimits& limits;
    /// What each of the crowd's connections before the flood sends.
    std::string_view before;
    Flooding flood;
  };
  const std::vector<Case> cases{
      {"silent connections, each giving way to the next", limits, "", Flooding::StaysOpen},
      {"connections turned away", limits, HalfARequest, Flooding::StaysOpen},
      {"connections that their clients close at once", limits, "", Flooding::ClosesAtOnce},
      {"connections whose taking is paid for, closed by their clients", roomy, "", Flooding::ClosesOncePaidFor},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    server.served.clear();
    TcpHost& host = Host(each.limits);
    std::deque<RawClient> clients;
    RawClient& crowd = OpenSocket(clients, host.Port(), Crowd);
    RawClient& other = OpenSocket(clients, host.Port(), Others);
    if (!each.before.empty()) {
      for (int begun = 0; begun < each.limits.Share(each.limits.Connections); ++begun) {
        clients.emplace_back(host.Port(), each.before, true, Crowd);
      }
      ASSERT_TRUE(Until([&] { return std::ranges::all_of(clients, &RawClient::IsSent); }));
    }

    // Nothing but connections, which the kernel holds until the host takes them.
    std::deque<RawClient> flood;
    for (int connection = 0; connection < Flood; ++connection) {
      flood.emplace_back(host.Port(), "", true, Crowd);
      if (each.flood == Flooding::ClosesAtOnce) flood.pop_back();
    }
    if (each.flood == Flooding::ClosesOncePaidFor) {
      // Once a message of the crowd's is served again, the host has taken the flood and been paid for it.
      ASSERT_TRUE(Until([&] { return std::ranges::all_of(flood, &RawClient::IsSent); }));
      Run(1s);
      crowd.SendFrame(1, "paid");
      ASSERT_TRUE(Until([&] { return server.HasServed("paid"); }));
      flood.clear();
    }
    // Its machine is past its burst, so another machine's message sent with it goes first.
    crowd.SendFrame(1, "crowd");
    other.SendFrame(1, "other");
    ASSERT_TRUE(Until([&] { return server.HasServed("crowd") && server.HasServed("other"); }));
    EXPECT_LT(server.Place("other"), server.Place("crowd"));
  }
}

TEST_F(TcpTurnsTest, AMachineThatHasUsedLittleOfLateComesBeforeACrowdThatPaysBackAsItGoes) {
  TcpHost& host = Host({});
  std::deque<RawClient> clients;
  RawClient& player = OpenSocket(clients, host.Port(), Player);
  Run(2s);
  // A crowd of machines each with more to say than the thread can serve at once; none of them owes a grain.
  constexpr int Machines = 100;
  constexpr int Each = 20;
  std::deque<RawClient> crowd;
  for (int machine = 0; machine < Machines; ++machine) OpenSocket(crowd, host.Port(), Spread(machine));
  for (RawClient& machine : crowd) {
    for (int message = 0; message < Each; ++message) machine.SendFrame(1, "crowd");
  }
  ASSERT_TRUE(Until([&] { return std::ssize(server.served) > Machines; }));

  // The player's second message comes just after its first was served, and each of the crowd has paid back its debt
  // as fast as it grew; but the player, idle before, has used less than its share of late.
  player.SendFrame(1, "first");
  player.SendFrame(1, "second");
  ASSERT_TRUE(Until([&] { return server.HasServed("second"); }));
  EXPECT_LT(server.Place("second") - server.Place("first"), Machines / 4);
}

}  // namespace
}  // namespace vorlix
