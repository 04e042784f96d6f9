// The same checks for the real network and for its in-process twin, so that neither drifts from the other.
#include <fmt/format.h>
#include <sys/socket.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "platform/tcp/TcpHost.h"
#include "platform/tcp/TcpNetwork.h"
#include "tests/harness/QtForTests.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Echoes what it was asked, so that a test can read from the answer what arrived. It holds one
// accepted socket at a time, and drops it once that socket reports its end.
class EchoServer final : public IServer {
public:
  HttpResponse Handle(const HttpRequest& request) override {
    // Counted before the throw, so a request that fails in here still counts as one that arrived.
    ++requests;
    if (request.Url == "/throw") throw std::runtime_error("boom");
    return {.Status = request.Url == "/teapot" ? 418 : 200,
            .Body = fmt::format("{} {} {} {}", request.Method, request.Url, FindHeader(request.Headers, "x-note"),
                                request.Body)};
  }

  std::optional<HttpResponse> RefuseSocket(const HttpRequest& request) override {
    // Compared after decoding: `token=a%20b` is let in, while `token=wrong` gets 401.
    if (UrlParts::Of(request.Url).Parameter("token") == "a b") return std::nullopt;
    return HttpResponse{.Status = 401};
  }

  void AcceptSocket(const HttpRequest& request, std::unique_ptr<IWebSocket> accepted) override {
    socket = std::move(accepted);
    // The greeting gives a client its second event, right after "opened", and shows the address as
    // the server saw it.
    socket->Send(request.Url);
    socket->Received.Subscribe([this](const std::string& text) { socket->Send("echo " + text); }).Detach();
    // A null `socket` is how a test sees that the server has learned of the end.
    socket->Closed.Subscribe([this](const std::string&) { socket.reset(); }).Detach();
  }

  int requests = 0;
  std::unique_ptr<IWebSocket> socket;
};

// Runs each test twice against one server: with true through real TCP, with false through the
// in-process network. The expectations are shared, so a difference between the two fails one of
// the runs.
class NetworkTest : public PlatformTest, public testing::WithParamInterface<bool> {
protected:
  NetworkTest() { host.Serve(server); }

  IHttpClient& Http() { return GetParam() ? static_cast<IHttpClient&>(tcp) : network; }
  IWebSocketClient& Sockets() { return GetParam() ? static_cast<IWebSocketClient&>(tcp) : network; }

  HttpResponse Exchange(HttpRequest request) {
    if (request.Url.starts_with('/')) request.Url = "http://" + authority + request.Url;
    HttpCall call(Http(), std::move(request));
    // Neither network may answer before the loop has run, not even the one that could do so at
    // once.
    EXPECT_FALSE(call.IsDone());
    EXPECT_TRUE(qt.RunInRealTimeUntil([&] { return call.IsDone(); }));
    return call.Response();
  }

  // Writes down all events of the socket in one list, in the order they come. The list is not
  // emptied between sockets, so a later wait counts the earlier events too.
  std::unique_ptr<IWebSocket> Connect(std::string_view query) {
    auto socket = Sockets().Connect(fmt::format("ws://{}/ws?{}", authority, query));
    socket->Opened.Subscribe([this] { heard.push_back("opened"); }).Detach();
    socket->Received.Subscribe([this](const std::string& text) { heard.push_back(text); }).Detach();
    socket->Closed.Subscribe([this](const std::string& error) { heard.push_back("closed " + error); }).Detach();
    return socket;
  }

  bool Hear(std::size_t count) {
    return qt.RunInRealTimeUntil([&] { return heard.size() >= count; });
  }

  QtForTests qt{loop};
  EchoServer server;
  TcpHost host{loop, 0};
  TcpNetwork tcp{loop};
  // The host is given port 0 and asked for its real port here, so it must be declared before this.
  // The in-process network then listens under the same authority, and one URL serves both.
  std::string authority = fmt::format("127.0.0.1:{}", host.Port());
  Subscription listening = network.Listen(authority, server);
  std::vector<std::string> heard;
};

TEST_P(NetworkTest, CarriesARequestByteForByte) {
  // Escapes such as `%2F` and `%3A`, and the plain `+`, would come out changed if either end
  // decoded and rewrote the target.
  const std::string target = "/a%2Fb/ID:1/x%3Ay%20z/?q=%7B%22k%22%7D&r=a+b";
  EXPECT_EQ(Exchange({.Method = "PUT", .Url = target, .Headers = {{"X-Note", "n"}}, .Body = "é"}).Body,
            "PUT " + target + " n é");
  // The two spaces at the end stand around an empty note and before an empty body.
  EXPECT_EQ(Exchange({.Url = "/again"}).Body, "GET /again  ");
}

TEST_P(NetworkTest, TellsFailuresApart) {
  TestLog::ExpectFault("boom");
  const HttpResponse teapot = Exchange({.Url = "/teapot"});
  EXPECT_EQ(teapot.Status, 418);
  EXPECT_EQ(teapot.Body, "GET /teapot  ");
  EXPECT_EQ(Exchange({.Url = "/throw"}).Status, 500);

  // No server of this test listens there; status 0 with an error text means that no answer came,
  // unlike the 500 above.
  const HttpResponse silence = Exchange({.Url = "http://127.0.0.1:1/"});
  EXPECT_EQ(silence.Status, 0);
  EXPECT_FALSE(silence.Error.empty());

  // One byte over the limit.
  EXPECT_FALSE(
      Exchange({.Method = "POST", .Url = "/", .Body = std::string(IServer::MaxRequestSize + 1, 'x')}).Succeeded());
  // Only `/teapot` and `/throw` were handled; the body that was too large never got as far as the
  // handler.
  EXPECT_EQ(server.requests, 2);
}

TEST_P(NetworkTest, ReadsFileAddresses) {
  files::Write(folder.Path() / "a b", "bytes");
  // The address is decoded to find the file, whose name has a real space; a missing file gives 404
  // and not the 0 of a failed connection.
  EXPECT_EQ(Exchange({.Url = "file://" + folder.Path().string() + "/a%20b"}).Body, "bytes");
  EXPECT_EQ(Exchange({.Url = "file://" + folder.Path().string() + "/none"}).Status, 404);
}

TEST_P(NetworkTest, ReportsProgressUpToTheWholeAnswer) {
  const std::string body(600'000, 'x');
  HttpCall call(Http(), {.Method = "POST", .Url = "http://" + authority + "/", .Body = body});
  EXPECT_EQ(call.Progress().Fraction, 0);
  ASSERT_TRUE(qt.RunInRealTimeUntil([&] { return call.IsDone(); }));
  EXPECT_EQ(call.Progress().Fraction, 1);
  EXPECT_EQ(call.Progress().Bytes, std::ssize(call.Response().Body));
  // The echo puts "POST /" and two more spaces before the body, eight bytes, so the answer has
  // 600,008.
  EXPECT_GT(call.Progress().Bytes, std::ssize(body));
}

TEST_P(NetworkTest, ADroppedRequestCallsNobodyBack) {
  Http().Send({.Url = "http://" + authority + "/"}, [](HttpResponse) { ADD_FAILURE(); }).Cancel();
  // A full exchange after the cancelled one gives a stray callback time to show itself.
  Exchange({.Url = "/"});
}

TEST_P(NetworkTest, GivesUpOnASilentServer) {
  // Nothing is served on this host, so real requests to it stay unanswered; the stall fault does
  // the same for the in-process network.
  const TcpHost mute(loop, 0);
  network.SetFaults([](const HttpRequest&) { return Fault{Fault::Kind::Stall}; });
  const std::string url = fmt::format("http://127.0.0.1:{}/", mute.Port());
  HttpCall hasty(Http(), {.Url = url, .Timeout = 5s});
  HttpCall patient(Http(), {.Url = url});
  // Past the 5s that the hasty call allows itself, while the patient one, which sets no timeout,
  // must wait for the silence limit.
  Run(6s);
  EXPECT_TRUE(hasty.IsDone());
  EXPECT_FALSE(patient.IsDone());
  Run(IHttpClient::SilenceLimit);
  EXPECT_TRUE(patient.IsDone());
  EXPECT_EQ(patient.Response().Status, 0);
}

TEST_P(NetworkTest, ASocketCarriesTextInOrderUntilEitherEndCloses) {
  auto socket = Connect("token=a%20b");
  // Refused, not queued: no echo of it appears in the list below.
  EXPECT_FALSE(socket->Send("too early"));
  ASSERT_TRUE(Hear(2));
  socket->Send("1");
  socket->Send("2");
  ASSERT_TRUE(Hear(4));
  server.socket->Send("bye");
  // Closing straight after a send must not lose the text: "bye" has to arrive before the end,
  // which carries no error.
  server.socket->Close();
  ASSERT_TRUE(Hear(6));
  EXPECT_THAT(heard, ElementsAre("opened", "/ws?token=a%20b", "echo 1", "echo 2", "bye", "closed "));

  socket = Connect("token=a%20b");
  // Six events from the first socket, then "opened" and the greeting of the second.
  ASSERT_TRUE(Hear(8));
  // Destroying the client's end without calling `Close` must still reach the server.
  socket.reset();
  EXPECT_TRUE(qt.RunInRealTimeUntil([&] { return !server.socket; }));
}

TEST_P(NetworkTest, ARefusedSocketNeverOpens) {
  const auto socket = Connect("token=wrong");
  ASSERT_TRUE(Hear(1));
  // The failure is the sole event, with no "opened" before it, and the server was never handed a
  // socket.
  EXPECT_THAT(heard, ElementsAre(HasSubstr("401")));
  EXPECT_EQ(server.socket, nullptr);
}

INSTANTIATE_TEST_SUITE_P(, NetworkTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Tcp" : "InProcess"; });

}  // namespace
}  // namespace vorlix

namespace vorlix {
namespace {

/// Answers each connection's first request and keeps it alive, then closes it as the next request comes, as a server
/// does that closes an idle connection just as the client reuses it.
class ClosingServer {
public:
  ClosingServer() {
    _tcp.listen(QHostAddress::LocalHost);
    QObject::connect(&_tcp, &QTcpServer::newConnection, [this] {
      // Takes all connections that wait, since one signal may stand for several.
      while (QTcpSocket* const socket = _tcp.nextPendingConnection()) {
        ++connections;
        // `answered` lives in the lambda, so each connection has its own; `mutable` lets it change
        // between reads.
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, answered = false]() mutable {
          if (!socket->readAll().contains("\r\n\r\n")) return;
          if (std::exchange(answered, true)) {
            if (resets) {
              // Lingering for zero seconds makes the close below send a reset in place of an
              // orderly end.
              const linger reset{.l_onoff = 1, .l_linger = 0};
              setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            }
            return socket->close();
          }
          // Reached only by requests that get an answer, so one dropped with its connection does
          // not use up a number.
          ++requests;
          const std::string body = fmt::format("answer {}", requests);
          socket->write(QByteArray::fromStdString(
              fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body)));
        });
      }
    });
  }

  int Port() const { return _tcp.serverPort(); }

  int connections = 0;
  int requests = 0;
  /// Whether it closes with a reset, as a host does that drops a connection with a request unread.
  bool resets = false;

private:
  QTcpServer _tcp;
};

class TcpNetworkTest : public PlatformTest {
protected:
  HttpResponse Exchange(HttpRequest request) {
    HttpCall call(tcp, std::move(request));
    EXPECT_TRUE(qt.RunInRealTimeUntil([&] { return call.IsDone(); }, 10s));
    return call.Response();
  }

  QtForTests qt{loop};
  TcpNetwork tcp{loop};
  ClosingServer server;
};

// The first GET opens connection 1, and the POST reuses it, is cut off and goes again on
// connection 2. In the second round the GET finds connection 2 already used, is reset and moves to
// 3, and the POST moves on to 4. That makes four connections and answers 1 to 4.
TEST_F(TcpNetworkTest, ARequestWhoseReusedConnectionClosesIsSentOnceMoreOnANewOne) {
  const std::string url = fmt::format("http://127.0.0.1:{}/", server.Port());
  for (const bool resets : {false, true}) {
    SCOPED_TRACE(resets ? "reset" : "closed");
    server.resets = resets;
    const int before = server.requests;
    EXPECT_EQ(Exchange({.Url = url}).Body, fmt::format("answer {}", before + 1));
    EXPECT_EQ(Exchange({.Method = "POST", .Url = url, .Body = "once"}).Body, fmt::format("answer {}", before + 2));
  }
  EXPECT_EQ(server.connections, 4);
}

}  // namespace
}  // namespace vorlix
