// How the host reads what a client sends, to the letter and within its bounds, and how its answers leave.
#include <fmt/format.h>

#include <QTcpSocket>

#include "platform/runtime/Text.h"
#include "platform/tcp/TcpHost.h"
#include "platform/tcp/TcpNetwork.h"
#include "platform/tcp/internal/RequestHead.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

/// The crowd comes from another machine than the game's own client.
constexpr const char* Crowd = "127.0.0.2";
constexpr std::string_view SocketRequest =
    "GET /ws HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
constexpr std::size_t LargeBody = 8 << 20;

/// Tells what it was asked, and hands out one large body that all its answers share, or a copy of it for each.
class EchoServer final : public IServer {
public:
  HttpResponse Handle(const HttpRequest& request) override {
    asked.push_back(request.Method + " " + request.Url + " " + request.Body);
    if (request.Url == "/shared") return {.Status = 200, .SharedBody = large};
    if (request.Url == "/owned") return {.Status = 200, .Body = *large};
    return {.Status = 200, .Body = request.Url + " " + request.Body};
  }
  std::optional<HttpResponse> RefuseSocket(const HttpRequest&) override { return std::nullopt; }
  void AcceptSocket(const HttpRequest&, std::unique_ptr<IWebSocket> accepted) override {
    IWebSocket& socket = *sockets.emplace_back(std::move(accepted));
    socket.Received.Subscribe([this](const std::string& text) { messages.push_back(text); }).Detach();
  }

  std::vector<std::string> asked;
  std::vector<std::string> messages;
  std::vector<std::unique_ptr<IWebSocket>> sockets;
  std::shared_ptr<const std::string> large = std::make_shared<const std::string>(LargeBody, 'a');
};

/// A client of another machine that sends what it is told, byte for byte.
class Wire {
public:
  explicit Wire(int port, bool reads = true) {
    if (!reads) {
      _socket.setReadBufferSize(1);
      _socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    }
    _socket.bind(QHostAddress(QString::fromLatin1(Crowd)));
    _socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  }

  void Send(std::string_view bytes) { _socket.write(bytes.data(), std::ssize(bytes)); }
  void SendFrame(std::uint8_t opcode, std::string_view payload, std::optional<std::uint64_t> declared = {}) {
    const std::uint64_t length = declared.value_or(payload.size());
    std::string frame{static_cast<char>(0x80 | opcode)};
    if (length < 126) {
      frame += static_cast<char>(0x80 | length);
    } else {
      frame += static_cast<char>(0xFF);
      for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(length >> shift & 0xFF);
    }
    Send(frame + std::string(4, '\0') + std::string(payload));
  }
  bool IsSent() const { return _socket.state() == QAbstractSocket::ConnectedState && _socket.bytesToWrite() == 0; }
  bool IsOpen() const { return _socket.state() != QAbstractSocket::UnconnectedState; }
  const std::string& Heard() { return _heard += _socket.readAll().toStdString(); }
  void ReadOn() { _socket.setReadBufferSize(0); }

private:
  QTcpSocket _socket;
  std::string _heard;
};

/// The statuses of the answers in what a client heard.
std::vector<int> Statuses(std::string_view heard) {
  std::vector<int> statuses;
  for (std::size_t at = heard.find("HTTP/1.1 "); at != std::string_view::npos; at = heard.find("HTTP/1.1 ", at + 1)) {
    statuses.push_back(text::Parse<int>(heard.substr(at + 9, 3)).value_or(0));
  }
  return statuses;
}

/// The code of the close frame that the host sent last, or -1; 0 for one without a code.
int CloseCode(std::string_view heard) {
  const std::size_t close = heard.rfind('\x88');
  if (close == std::string_view::npos || close + 2 > heard.size()) return -1;
  if (heard[close + 1] == 0) return 0;
  if (close + 4 > heard.size()) return -1;
  return static_cast<std::uint8_t>(heard[close + 2]) << 8 | static_cast<std::uint8_t>(heard[close + 3]);
}

class HttpParsingTest : public PlatformTest {
protected:
  HttpParsingTest() { host.Serve(server); }

  bool Until(const std::function<bool()>& condition) { return qt.RunInRealTimeUntil(condition, 10s); }
  void Settle() {
    (void)qt.RunInRealTimeUntil([] { return false; }, 0.3s);
  }

  /// What the host answered to those bytes, once it closed the connection or answered as many times.
  std::string Answers(TcpHost& to, std::string_view bytes, std::size_t answers = 1) {
    Wire client(to.Port());
    client.Send(bytes);
    EXPECT_TRUE(Until([&] { return !client.IsOpen() || Statuses(client.Heard()).size() >= answers; }));
    Settle();
    return client.Heard();
  }

  QtForTests qt{loop};
  EchoServer server;
  TcpHost host{loop, 0, {.HeadLines = 10, .Machines = 1}};
  TcpNetwork tcp{loop};
};

TEST_F(HttpParsingTest, ARequestIsReadToTheLetter) {
  const std::string smuggled = "GET /smuggled HTTP/1.1\r\n\r\n";
  const auto post = [&](std::string_view headers) {
    return fmt::format("POST /p HTTP/1.1\r\nHost: a\r\n{}\r\n\r\n{}", headers, smuggled);
  };
  const std::string lines = [] {
    std::string all;
    for (int line = 0; line < 10; ++line) all += fmt::format("X-{}: {}\r\n", line, line);
    return all;
  }();
  struct Case {
    const char* name;
    std::string bytes;
    int status;
  };
  const std::vector<Case> cases{
      {"two lengths", post(fmt::format("Content-Length: 0\r\nContent-Length: {}", smuggled.size())), 400},
      {"the same length twice", post("Content-Length: 0\r\nContent-Length: 0"), 400},
      {"two lengths in one field", post("Content-Length: 0, 0"), 400},
      {"a space before the colon", post(fmt::format("Content-Length : {}", smuggled.size())), 400},
      {"a tab before the colon", post(fmt::format("Content-Length\t: {}", smuggled.size())), 400},
      {"a name that is not a token", post("X(y): 1"), 400},
      {"a name of other letters", post("X-\xc3\xa9: 1"), 400},
      {"a line folded onto the last", post("X-A: 1\r\n X-B: 2"), 400},
      {"a length with a sign", post("Content-Length: +26"), 400},
      {"a length in hexadecimal", post("Content-Length: 0x1a"), 400},
      {"a bare CR", post("X-A: 1\r2"), 400},
      {"a chunked body", post("Transfer-Encoding: chunked"), 400},
      {"a length past any number", post("Content-Length: 99999999999999999999999"), 413},
      {"a method that is not a token", "G(T / HTTP/1.1\r\n\r\n", 400},
      {"a space too many in the request line", "GET /  HTTP/1.1\r\n\r\n", 400},
      {"a head with one line too many", "GET / HTTP/1.1\r\n" + lines + "X-Z: z\r\n\r\n", 431},
      {"a head past its bytes", "GET / HTTP/1.1\r\nX-A: " + std::string(32 << 10, 'a') + "\r\n\r\n", 431},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    server.asked.clear();
    EXPECT_EQ(Statuses(Answers(host, each.bytes)), std::vector{each.status});
    EXPECT_TRUE(server.asked.empty()) << server.asked.front();
  }

  // Within the rules: a head of as many lines as it may have, blanks around a value, and a bare LF.
  server.asked.clear();
  const std::string heard =
      Answers(host, "POST /a HTTP/1.1\r\n" + lines + "\r\nGET /b HTTP/1.1\nContent-Length:\t 2 \n\nhi", 2);
  EXPECT_EQ(Statuses(heard), (std::vector{200, 200}));
  EXPECT_EQ(server.asked, (std::vector<std::string>{"POST /a ", "GET /b hi"}));
}

TEST_F(HttpParsingTest, AHeadTrickledAByteAtATimeIsTakenAndItsBodyLeftWhereItIs) {
  const std::string request = "POST /slow HTTP/1.1\r\nHost: a\r\nContent-Length: 4\r\n\r\nbody";
  Wire client(host.Port());
  for (const char byte : request) {
    client.Send(std::string_view(&byte, 1));
    ASSERT_TRUE(Until([&] { return client.IsSent(); }));
  }
  ASSERT_TRUE(Until([&] { return !Statuses(client.Heard()).empty(); }));
  EXPECT_EQ(server.asked, std::vector<std::string>{"POST /slow body"});

  // However the bytes are cut, the head ends where its empty line does and nothing after it is taken.
  const std::string_view head = std::string_view(request).substr(0, request.find("body"));
  for (std::size_t cut = 0; cut <= request.size(); ++cut) {
    HeadScanner scanner(1 << 10, 10);
    const std::size_t taken = scanner.Feed(std::string_view(request).substr(0, cut));
    const std::size_t more = scanner.Feed(std::string_view(request).substr(taken));
    EXPECT_EQ(taken + more, head.size()) << cut;
    EXPECT_EQ(scanner.Head(), head) << cut;
  }
}

TEST_F(HttpParsingTest, ASocketIsClosedAsItsProtocolSays) {
  struct Case {
    const char* name;
    std::function<void(Wire&)> send;
    int code;
  };
  const auto close = [](std::string payload) { return [payload](Wire& wire) { wire.SendFrame(8, payload); }; };
  const auto code = [](int number, std::string_view reason = {}) {
    return std::string{static_cast<char>(number >> 8), static_cast<char>(number & 0xFF)} + std::string(reason);
  };
  std::vector<Case> cases{
      {"a length with its top bit set", [](Wire& wire) { wire.SendFrame(1, "", 1ULL << 63); }, 1002},
      {"a close of one byte", close("\x03"), 1002},
      {"a reason that is not UTF-8", close(code(1000, "\xff")), 1007},
      {"no code", close(""), 0},
  };
  for (const int invalid : {0, 999, 1004, 1005, 1006, 1015, 1016, 2999, 5000, 65535}) {
    cases.push_back({"a code that may not be sent", close(code(invalid)), 1002});
  }
  for (const int valid : {1000, 1001, 1003, 1007, 1011, 1014, 3000, 4999}) {
    cases.push_back({"a code that goes back", close(code(valid, "bye")), valid});
  }
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{}: {}", each.name, each.code));
    Wire crowd(host.Port());
    crowd.Send(SocketRequest);
    ASSERT_TRUE(Until([&] { return crowd.Heard().starts_with("HTTP/1.1 101"); }));
    each.send(crowd);
    ASSERT_TRUE(Until([&] { return !crowd.IsOpen(); }));
    EXPECT_EQ(CloseCode(crowd.Heard()), each.code);
  }
}

TEST_F(HttpParsingTest, AConnectionTakesNoMoreThanItsBoundIntoMemory) {
  // Each connection may hold one whole request, a few of them fill the host, and the host is one machine's alone.
  constexpr std::size_t Body = 16 << 10;
  TcpHost tight(loop, 0, {.Buffered = 256 << 10, .RequestHead = 1 << 10, .RequestBody = Body, .Machines = 1});
  tight.Serve(server);

  // A client that sends many requests at once is answered one at a time, its requests waiting in the kernel.
  const std::string request =
      fmt::format("POST /p HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", Body, std::string(Body, 'b'));
  std::string many;
  for (int each = 0; each < 64; ++each) many += request;
  EXPECT_EQ(Statuses(Answers(tight, many, 64)), std::vector(64, 200));
}

TEST_F(HttpParsingTest, ASocketTakesNoMoreThanItsReadIntoMemory) {
  // A connection may hold a whole request, far more than a socket reads at a time, and a few reads fill the host.
  TcpHost tight(loop, 0, {.Buffered = 32 << 10, .RequestBody = 64 << 10, .SocketRead = 4 << 10, .Machines = 1});
  tight.Serve(server);
  Wire crowd(tight.Port());
  crowd.Send(SocketRequest);
  ASSERT_TRUE(Until([&] { return crowd.Heard().starts_with("HTTP/1.1 101"); }));

  // Its messages are handled one at a time, and what waits behind the next stays in the kernel.
  constexpr int Messages = 2000;
  for (int each = 0; each < Messages; ++each) crowd.SendFrame(1, fmt::format("{:040}", each));
  ASSERT_TRUE(Until([&] { return std::ssize(server.messages) == Messages || !crowd.IsOpen(); }));
  EXPECT_TRUE(crowd.IsOpen());
  EXPECT_EQ(server.messages.back(), fmt::format("{:040}", Messages - 1));
}

TEST_F(HttpParsingTest, ALargeAnswerLeavesAsItsReaderTakesItFromOneCopy) {
  ConnectionLimits limits{.Buffered = 4 << 20, .Machines = 1};
  TcpHost tight(loop, 0, limits);
  tight.Serve(server);

  // Slow readers of one shared body hold a window each, not the body.
  std::deque<Wire> readers;
  for (int each = 0; each < 8; ++each)
    readers.emplace_back(tight.Port(), /*reads=*/false).Send("GET /shared HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(Until([&] { return server.asked.size() == readers.size(); }));
  Settle();
  EXPECT_TRUE(std::ranges::all_of(readers, &Wire::IsOpen));
  EXPECT_EQ(server.large.use_count(), 1 + std::ssize(readers));
  for (Wire& reader : readers) reader.ReadOn();
  const std::string whole = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", LargeBody, *server.large);
  ASSERT_TRUE(Until([&] {
    return std::ranges::all_of(readers, [&](Wire& reader) { return reader.Heard().size() >= whole.size(); });
  }));
  for (Wire& reader : readers) EXPECT_TRUE(reader.Heard() == whole);
  EXPECT_EQ(server.large.use_count(), 1);

  // A body of its own counts whole among the bytes that a reader holds.
  Wire owner(tight.Port(), /*reads=*/false);
  owner.Send("GET /owned HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(Until([&] { return !owner.IsOpen(); }));
}

}  // namespace
}  // namespace vorlix
