// How the host keeps slow and idle connections from crowding out the people it serves.
#include <fmt/format.h>

#include <QTcpSocket>

#include "platform/tcp/TcpHost.h"
#include "platform/tcp/TcpNetwork.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

constexpr ConnectionLimits Limits{.RequestDeadline = 10s, .IdleLimit = 60s, .PerAddress = 6, .Total = 10};
constexpr std::string_view WholeRequest = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
constexpr std::size_t BigAnswer = 16 << 20;
constexpr std::string_view HalfARequest = "GET / HTTP/1.1\r\nHost: a\r\n";

class SocketServer final : public IServer {
public:
  HttpResponse Handle(const HttpRequest& request) override {
    return {.Status = 200, .Body = request.Url == "/big" ? std::string(BigAnswer, 'x') : request.Url};
  }
  std::optional<HttpResponse> RefuseSocket(const HttpRequest&) override { return std::nullopt; }
  void AcceptSocket(const HttpRequest&, std::unique_ptr<IWebSocket> accepted) override {
    socket = std::move(accepted);
    socket->Received.Subscribe([this](const std::string& text) { socket->Send("echo " + text); }).Detach();
  }

  std::unique_ptr<IWebSocket> socket;
};

/// A client that sends what it is told, byte for byte, and no more.
class RawClient {
public:
  /// One that does not read takes a byte of the answer and leaves the rest.
  RawClient(int port, std::string_view bytes, const char* from = "127.0.0.1", bool reads = true) {
    _socket.bind(QHostAddress(from));
    if (!reads) {
      _socket.setReadBufferSize(1);
      _socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    }
    _socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    Send(bytes);
  }

  void Send(std::string_view bytes) { _socket.write(bytes.data(), std::ssize(bytes)); }
  bool IsSent() const { return _socket.state() == QAbstractSocket::ConnectedState && _socket.bytesToWrite() == 0; }
  bool IsOpen() const { return _socket.state() != QAbstractSocket::UnconnectedState; }
  std::string Heard() { return _heard += _socket.readAll().toStdString(); }
  bool HasHeardSome() const { return _socket.bytesAvailable() > 0; }
  void ReadOn() { _socket.setReadBufferSize(0); }

private:
  QTcpSocket _socket;
  std::string _heard;
};

class TcpHostTest : public PlatformTest {
protected:
  TcpHostTest() { host.Serve(server); }

  bool Until(const std::function<bool()>& condition) { return qt.RunInRealTimeUntil(condition, 10s); }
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

TEST_F(TcpHostTest, ACrowdOfSlowConnectionsShutsOutNeitherTheNextPersonNorASeatedOne) {
  auto seated = tcp.Connect(fmt::format("ws://127.0.0.1:{}/ws", host.Port()));
  std::vector<std::string> heard;
  seated->Received.Subscribe([&](const std::string& text) { heard.push_back(text); }).Detach();
  ASSERT_TRUE(Until([&] { return server.socket != nullptr; }));
  RawClient elsewhere(host.Port(), WholeRequest, "127.0.0.3");
  ASSERT_TRUE(Until([&] { return elsewhere.Heard().starts_with("HTTP/1.1 200"); }));

  std::deque<RawClient> crowd;
  for (int slow = 0; slow < 30; ++slow) crowd.emplace_back(host.Port(), HalfARequest, "127.0.0.2");
  ASSERT_TRUE(Until([&] { return OpenOnes(crowd) == Limits.PerAddress; }));
  EXPECT_FALSE(crowd.front().IsOpen());
  EXPECT_TRUE(crowd.back().IsOpen());
  EXPECT_TRUE(elsewhere.IsOpen());

  EXPECT_EQ(Exchange().Body, "/hello");
  // With the game's connection, two more fill the host, which then makes room among all addresses.
  for (int slow = 0; slow < 4; ++slow) crowd.emplace_back(host.Port(), HalfARequest, "127.0.0.4");
  ASSERT_TRUE(Until([&] { return !elsewhere.IsOpen() && OpenOnes(crowd) == Limits.Total - 1; }));
  EXPECT_TRUE(std::all_of(crowd.end() - 4, crowd.end(), [](const RawClient& slow) { return slow.IsOpen(); }));
  EXPECT_EQ(Exchange().Body, "/hello");

  Run(Limits.IdleLimit + Limits.RequestDeadline);
  ASSERT_TRUE(Until([&] { return OpenOnes(crowd) == 0; }));
  seated->Send("still here");
  ASSERT_TRUE(Until([&] { return !heard.empty(); }));
  EXPECT_EQ(heard.front(), "echo still here");
}

TEST_F(TcpHostTest, AnAnswerThatItsReaderLeavesAloneGivesWayInTheEnd) {
  std::deque<RawClient> stalled;
  for (int slow = 0; slow < Limits.PerAddress; ++slow) {
    stalled.emplace_back(host.Port(), "GET /big HTTP/1.1\r\n\r\n", "127.0.0.2", /*reads=*/false);
  }
  ASSERT_TRUE(Until([&] { return std::ranges::all_of(stalled, &RawClient::HasHeardSome); }));

  Run(Limits.RequestDeadline);
  RawClient person(host.Port(), WholeRequest, "127.0.0.2");
  ASSERT_TRUE(Until([&] { return person.Heard().starts_with("HTTP/1.1 200"); }));

  Run(Limits.IdleLimit);
  for (RawClient& slow : stalled) slow.ReadOn();
  ASSERT_TRUE(Until([&] {
    return std::ranges::none_of(stalled, [](RawClient& slow) { return slow.Heard().empty() || slow.IsOpen(); });
  }));
  for (RawClient& slow : stalled) EXPECT_LT(slow.Heard().size(), BigAnswer);
}

}  // namespace
}  // namespace vorlix
