#include "platform/tcp/TcpHost.h"

#include <fmt/format.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocketServer>
#include <limits>
#include <map>

#include "platform/runtime/Console.h"
#include "platform/runtime/Text.h"
#include "platform/tcp/internal/TcpWebSocket.h"

namespace vorlix {
namespace {

constexpr qint64 MaxHeadSize = 32 * 1024;
constexpr std::string_view HeadEnd = "\r\n\r\n";

std::optional<HttpRequest> ParseHead(std::string_view head) {
  const std::vector<std::string> lines = text::Split(head, '\n');
  const std::vector<std::string> words = text::Split(text::Trim(lines.front()), ' ');
  if (words.size() != 3 || !words[1].starts_with('/') || !words[2].starts_with("HTTP/1.")) return std::nullopt;

  HttpRequest request{.Method = words[0], .Url = words[1]};
  for (const std::string_view line : std::span(lines).subspan(1)) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    request.Headers.emplace_back(line.substr(0, colon), text::Trim(line.substr(colon + 1)));
  }
  return request;
}

void Write(QTcpSocket& socket, const HttpResponse& response) {
  std::string bytes = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\n", response.Status,
                                  response.Succeeded() ? "OK" : "Error", response.Body.size());
  for (const auto& [name, value] : response.Headers) bytes += fmt::format("{}: {}\r\n", name, value);
  bytes += "\r\n" + response.Body;
  socket.write(bytes.data(), std::ssize(bytes));
}

/// Answers and hangs up: after a request that was not read to its end, the next one cannot be found.
void Refuse(QTcpSocket& socket, HttpResponse response) {
  response.Headers.emplace_back("Connection", "close");
  Write(socket, response);
  socket.disconnectFromHost();
}

void Refuse(QTcpSocket& socket, int status, std::string_view reason) {
  Refuse(socket, {.Status = status,
                  .Body = fmt::format(R"({{"code":{},"message":"{}"}})", status, reason),
                  .Headers = {{"Content-Type", "application/json"}}});
}

/// The files that the process may open now.
std::uint64_t FileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  return files.rlim_cur;
}

int AtMost(int limit, std::uint64_t bound) {
  return static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(limit, 0)), bound));
}

/// Nothing of a request has come, neither into the socket's buffer nor into the kernel's.
bool IsSilent(const QTcpSocket& socket) {
  int unread = 0;
  return socket.bytesAvailable() == 0 &&
         (ioctl(static_cast<int>(socket.socketDescriptor()), FIONREAD, &unread) != 0 || unread == 0);
}

/// What one socket may hold of what its client sent: a whole request, and no more until it has been answered.
constexpr qint64 ReadBufferSize = MaxHeadSize + static_cast<qint64>(IServer::MaxRequestSize);

/// Bounds each socket's read buffer from its first byte, also while it waits to be accepted.
class BoundedTcpServer final : public QTcpServer {
protected:
  void incomingConnection(qintptr descriptor) override {
    auto* const socket = new QTcpSocket(this);
    socket->setReadBufferSize(ReadBufferSize);
    if (!socket->setSocketDescriptor(descriptor)) {
      delete socket;
      return;
    }
    addPendingConnection(socket);
  }
};

/// Accepted sockets that wait until there is room to serve them; past these the kernel holds the newcomers.
constexpr int MaxUnserved = 8;

}  // namespace

std::uint64_t RaiseFileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    rlimit raised = files;
    raised.rlim_cur = files.rlim_max;
    // An unlimited hard limit cannot be the soft one: the kernel has a ceiling of its own.
    if (setrlimit(RLIMIT_NOFILE, &raised) != 0 && files.rlim_max == RLIM_INFINITY) {
      raised.rlim_cur = 1 << 20;
      setrlimit(RLIMIT_NOFILE, &raised);
    }
  }
  return FileLimit();
}

class TcpHost::Listener : public QObject {
public:
  Listener(FrameLoop& loop, int port, ConnectionLimits limits) : _loop(loop), _limits(limits) {
    const std::uint64_t files = FileLimit();
    _limits.Total = AtMost(_limits.Total, files / 4);
    _limits.Sockets = AtMost(_limits.Sockets, files / 2);
    _tcp.setMaxPendingConnections(MaxUnserved);
    if (!_tcp.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
      throw std::runtime_error(fmt::format("Cannot listen on port {}: {}", port, _tcp.errorString().toStdString()));
    }
  }

  /// The sockets go with the server, and none of them may call back into a host that is half gone.
  ~Listener() override {
    for (const auto& entry : _visits) entry.first->disconnect(this);
  }

  int Port() const { return _tcp.serverPort(); }

  void Serve(IServer& server) {
    _server = &server;
    connect(&_tcp, &QTcpServer::newConnection, this, [this] { TakeConnections(); });
    connect(&_tcp, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) { RecoverFromAcceptError(); });
    connect(&_upgrades, &QWebSocketServer::newConnection, this, [this] { RunIsolated([this] { TakeWebSocket(); }); });
    TakeConnections();
  }

private:
  /// What a connection is doing, which says how long it may go on and whether it may give way to a newcomer.
  enum class Phase {
    /// Nothing has come yet. Only such a connection gives way.
    Fresh,
    Requesting,
    Answering,
    /// Kept alive between two requests.
    Idle,
  };

  /// A connection that has not become a WebSocket.
  struct Visit {
    /// The order in which the connections came: the clock may show two as one.
    std::uint64_t Arrival = 0;
    Phase Now = Phase::Fresh;
    Subscription Deadline;
  };

  void TakeConnections() {
    while (_tcp.hasPendingConnections()) {
      // The rest wait until a connection leaves.
      if (std::ssize(_visits) >= _limits.Total && !DropLongestSilent()) return;
      Admit(*_tcp.nextPendingConnection());
    }
  }

  void Admit(QTcpSocket& socket) {
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(&socket, &QTcpSocket::disconnected, this, [this, socket = &socket] {
      Forget(*socket);
      socket->deleteLater();
    });
    // An answer has been taken whole, so the next request may be read.
    connect(&socket, &QTcpSocket::bytesWritten, this, [this, socket = &socket] {
      if (socket->bytesToWrite() == 0) RunIsolated([&] { Serve(*socket); });
    });
    connect(&socket, &QTcpSocket::readyRead, this, [this, socket = &socket] { RunIsolated([&] { Serve(*socket); }); });
    Visit& visit = _visits[&socket];
    visit.Arrival = _arrivals++;
    Arm(socket, visit, Phase::Fresh);
    // Its first bytes may have come before it was accepted.
    if (socket.bytesAvailable() > 0) RunIsolated([&] { Serve(socket); });
  }

  /// Of those that have sent nothing. False when none has.
  bool DropLongestSilent() {
    QTcpSocket* longest = nullptr;
    std::uint64_t arrival = std::numeric_limits<std::uint64_t>::max();
    for (const auto& [socket, visit] : _visits) {
      if (visit.Now == Phase::Fresh && visit.Arrival < arrival && IsSilent(*socket)) {
        longest = socket;
        arrival = visit.Arrival;
      }
    }
    if (!longest) return false;
    Drop(*longest);
    return true;
  }

  /// Accepting stops when the process has no file left for the next connection; it goes on once one is free.
  void RecoverFromAcceptError() {
    const bool freed = DropLongestSilent();
    QTimer::singleShot(freed ? 0ms : 100ms, this, [this] { _tcp.resumeAccepting(); });
  }

  /// The connection has left the count, so a newcomer that waits may come in.
  void Forget(QTcpSocket& socket) {
    if (_visits.erase(&socket) == 0 || !_tcp.hasPendingConnections()) return;
    QTimer::singleShot(0ms, this, [this] { TakeConnections(); });
  }

  void Drop(QTcpSocket& socket) {
    Forget(socket);
    socket.disconnect(this);
    socket.abort();
    socket.deleteLater();
  }

  /// Answers the requests that have come whole, one at a time: the next waits until its reader has taken the answer.
  void Serve(QTcpSocket& socket) {
    if (!_visits.contains(&socket)) return;
    bool answered = false;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() == 0 && TakeRequest(socket)) {
      answered = true;
    }
    const auto found = _visits.find(&socket);
    if (found == _visits.end() || socket.state() != QAbstractSocket::ConnectedState) return;
    Visit& visit = found->second;
    const Phase now = socket.bytesToWrite() > 0     ? Phase::Answering
                      : socket.bytesAvailable() > 0 ? Phase::Requesting
                      : visit.Now == Phase::Fresh   ? Phase::Fresh
                                                    : Phase::Idle;
    // The first request's time runs from the connection's start, and more of a request buys no more. The answers to
    // requests that were sent together share one deadline, so that a reader cannot take each a little at a time.
    const bool continues = answered ? visit.Now == Phase::Answering && now == Phase::Answering
                                    : now == visit.Now || (visit.Now == Phase::Fresh && now == Phase::Requesting);
    if (continues) {
      visit.Now = now;
      return;
    }
    Arm(socket, visit, now);
  }

  void Arm(QTcpSocket& socket, Visit& visit, Phase now) {
    visit.Now = now;
    const Seconds limit = now == Phase::Answering ? _limits.AnswerDeadline
                          : now == Phase::Idle    ? _limits.IdleLimit
                                                  : _limits.RequestDeadline;
    visit.Deadline = _loop.After(limit, [this, socket = &socket] { Expire(*socket); });
  }

  void Expire(QTcpSocket& socket) {
    const Phase now = _visits.at(&socket).Now;
    if (now == Phase::Requesting && socket.state() == QAbstractSocket::ConnectedState) {
      Refuse(socket, 408, "The request did not arrive in time");
      socket.flush();
    } else if (now == Phase::Answering) {
      // A reset, so that the kernel does not go on delivering what the reader would not take.
      const linger reset{.l_onoff = 1, .l_linger = 0};
      setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    Drop(socket);
  }

  /// Answers one request if it has arrived whole; true when another may follow.
  bool TakeRequest(QTcpSocket& socket) {
    const std::string start = socket.peek(MaxHeadSize).toStdString();
    const std::size_t headSize = start.find(HeadEnd);
    if (headSize == std::string::npos) {
      if (std::ssize(start) == MaxHeadSize) Refuse(socket, 431, "The request's head is too large");
      return false;
    }
    auto request = ParseHead(std::string_view(start).substr(0, headSize));
    if (request) request->Peer = socket.peerAddress().toString().toStdString();
    const std::string_view length = request ? FindHeader(request->Headers, "Content-Length") : "";
    const auto bodySize = length.empty() ? 0 : text::Parse<std::size_t>(length);
    if (!request || !bodySize || !FindHeader(request->Headers, "Transfer-Encoding").empty()) {
      Refuse(socket, 400, "The request is malformed");
    } else if (*bodySize > IServer::MaxRequestSize) {
      Refuse(socket, 413, "The request is too large");
    } else if (text::EqualsIgnoringCase(FindHeader(request->Headers, "Upgrade"), "websocket")) {
      Upgrade(socket, *request);
    } else if (std::cmp_greater_equal(socket.bytesAvailable(), headSize + HeadEnd.size() + *bodySize)) {
      socket.skip(static_cast<qint64>(headSize + HeadEnd.size()));
      request->Body = socket.read(static_cast<qint64>(*bodySize)).toStdString();
      Write(socket, Answer(*_server, *request));
      return true;
    }
    return false;
  }

  void Upgrade(QTcpSocket& socket, const HttpRequest& request) {
    if (_sockets >= _limits.Sockets) return Refuse(socket, 503, "The server holds all the sockets it can");
    if (auto refusal = _server->RefuseSocket(request)) return Refuse(socket, std::move(*refusal));
    // A player's socket lives as long as the player wants, and counts only among the sockets.
    Forget(socket);
    socket.disconnect(this);
    ++_sockets;
    // Its file is free once it has disconnected; it may be deleted only later, or go without disconnecting.
    const auto release = [this, counted = std::make_shared<bool>(true)] {
      if (std::exchange(*counted, false)) --_sockets;
    };
    connect(&socket, &QTcpSocket::disconnected, this, release);
    connect(&socket, &QObject::destroyed, this, release);
    // Frames are read as they come, and a message is bounded by the socket itself.
    socket.setReadBufferSize(0);
    // The handshake is still unread, and Qt takes over from here. It answers from the event loop, in turn.
    _upgrades.handleConnection(&socket);
  }

  void TakeWebSocket() {
    std::unique_ptr<QWebSocket> wire(_upgrades.nextPendingConnection());
    wire->setParent(nullptr);
    const HttpRequest request{
        .Url = wire->requestUrl().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString(),
        .Peer = wire->peerAddress().toString().toStdString()};
    _server->AcceptSocket(request, std::make_unique<TcpWebSocket>(_loop, std::move(wire)));
  }

  FrameLoop& _loop;
  ConnectionLimits _limits;
  IServer* _server = nullptr;
  std::map<QTcpSocket*, Visit> _visits;
  std::uint64_t _arrivals = 0;
  int _sockets = 0;
  BoundedTcpServer _tcp;
  QWebSocketServer _upgrades{QString(), QWebSocketServer::NonSecureMode};
};

TcpHost::TcpHost(FrameLoop& loop, int port, ConnectionLimits limits)
    : _listener(std::make_unique<Listener>(loop, port, limits)) {}

TcpHost::~TcpHost() = default;

int TcpHost::Port() const {
  return _listener->Port();
}

void TcpHost::Serve(IServer& server) {
  _listener->Serve(server);
}

}  // namespace vorlix
