#include "platform/tcp/TcpHost.h"

#include <fmt/format.h>
#include <sys/resource.h>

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

/// Half the files that the process may open, so that the rest stay free for its sockets, its store and its assets.
int ConnectionsTheFileLimitAllows() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return std::numeric_limits<int>::max();
  return static_cast<int>(std::min<rlim_t>(files.rlim_cur / 2, std::numeric_limits<int>::max()));
}

}  // namespace

class TcpHost::Listener : public QObject {
public:
  Listener(FrameLoop& loop, int port, ConnectionLimits limits) : _loop(loop), _limits(limits) {
    _limits.Total = std::min(_limits.Total, ConnectionsTheFileLimitAllows());
    if (!_tcp.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
      throw std::runtime_error(fmt::format("Cannot listen on port {}: {}", port, _tcp.errorString().toStdString()));
    }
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
  /// A connection that waits for a request, or for the rest of one.
  struct Waiting {
    std::string Address;
    /// When the current wait began, as a count of the waits before it: the clock may show two as one.
    std::uint64_t Since = 0;
    /// Between two requests, rather than within one.
    bool Idle = false;
    /// When the reader last took some of an answer, or when the wait began.
    Seconds LastProgress{};
    Subscription Deadline;
  };

  void TakeConnections() {
    while (QTcpSocket* const socket = _tcp.nextPendingConnection()) {
      const std::string address = socket->peerAddress().toString().toStdString();
      if (!MakeRoom(address)) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        _waiting.erase(socket);
        socket->deleteLater();
      });
      connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
        if (const auto found = _waiting.find(socket); found != _waiting.end()) found->second.LastProgress = Now();
      });
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        RunIsolated([&] {
          bool answered = false;
          while (socket->state() == QAbstractSocket::ConnectedState && TakeRequest(*socket)) answered = true;
          Rearm(*socket, answered);
        });
      });
      Wait(*socket, Waiting{.Address = address}, _limits.RequestDeadline);
    }
  }

  /// Whether one more connection from the address may wait; to make room, the one that has waited longest is closed.
  bool MakeRoom(const std::string& address) {
    const auto count = [&](bool sameAddress) {
      return std::ranges::count_if(_waiting,
                                   [&](const auto& entry) { return !sameAddress || entry.second.Address == address; });
    };
    while (count(true) >= _limits.PerAddress) {
      if (!DropLongestWaiting(address)) return false;
    }
    while (count(false) >= _limits.Total) {
      if (!DropLongestWaiting(std::nullopt)) return false;
    }
    return true;
  }

  /// Of those from the address, or of all. False when every one is still sending an answer that its reader takes.
  bool DropLongestWaiting(const std::optional<std::string>& address) {
    QTcpSocket* longest = nullptr;
    std::uint64_t since = std::numeric_limits<std::uint64_t>::max();
    for (const auto& [socket, waiting] : _waiting) {
      if ((address && waiting.Address != *address) || IsAnswering(*socket, waiting, _limits.RequestDeadline) ||
          waiting.Since >= since) {
        continue;
      }
      longest = socket;
      since = waiting.Since;
    }
    if (!longest) return false;
    Drop(*longest);
    return true;
  }

  /// Accepting stops when the process has no file left for the next connection; it goes on once one is free.
  void RecoverFromAcceptError() {
    const bool freed = DropLongestWaiting(std::nullopt);
    QTimer::singleShot(freed ? 0ms : 100ms, this, [this] { _tcp.resumeAccepting(); });
  }

  /// An answer is going out, and its reader has taken some of it within the limit.
  bool IsAnswering(const QTcpSocket& socket, const Waiting& waiting, Seconds limit) const {
    return socket.bytesToWrite() > 0 && Now() - waiting.LastProgress < limit;
  }

  Seconds Now() const { return _loop.Clock().RealTime(); }

  void Drop(QTcpSocket& socket) {
    _waiting.erase(&socket);
    socket.disconnect(this);
    socket.abort();
    socket.deleteLater();
  }

  /// After a read: an answered request starts a wait for the next, and the first bytes of one start its deadline.
  void Rearm(QTcpSocket& socket, bool answered) {
    const auto found = _waiting.find(&socket);
    if (found == _waiting.end() || socket.state() != QAbstractSocket::ConnectedState) return;
    const bool idle = socket.bytesAvailable() == 0;
    if (!answered && (idle || !found->second.Idle)) return;
    Wait(socket, Waiting{.Address = found->second.Address, .Idle = idle},
         idle ? _limits.IdleLimit : _limits.RequestDeadline);
  }

  void Wait(QTcpSocket& socket, Waiting waiting, Seconds limit) {
    waiting.Since = _waits++;
    waiting.LastProgress = Now();
    waiting.Deadline = _loop.After(limit, [this, socket = &socket, limit] { Expire(*socket, limit); });
    _waiting.insert_or_assign(&socket, std::move(waiting));
  }

  void Expire(QTcpSocket& socket, Seconds limit) {
    Waiting& waiting = _waiting.at(&socket);
    if (IsAnswering(socket, waiting, limit)) {
      // An answer is not cut short while it is being taken; one that its reader leaves alone is given up.
      waiting.Deadline = _loop.After(limit, [this, socket = &socket, limit] { Expire(*socket, limit); });
      return;
    }
    if (!waiting.Idle && socket.state() == QAbstractSocket::ConnectedState && socket.bytesAvailable() > 0) {
      Refuse(socket, 408, "The request did not arrive in time");
      socket.flush();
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
    if (auto refusal = _server->RefuseSocket(request)) return Refuse(socket, std::move(*refusal));
    // A player's socket lives as long as the player wants, and no longer counts among those that wait.
    _waiting.erase(&socket);
    socket.disconnect(this);
    // The handshake is still unread, and Qt takes over from here. It answers from the event loop, in turn.
    _upgrades.handleConnection(&socket);
  }

  void TakeWebSocket() {
    std::unique_ptr<QWebSocket> wire(_upgrades.nextPendingConnection());
    wire->setParent(nullptr);
    const HttpRequest request{
        .Url = wire->requestUrl().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString()};
    _server->AcceptSocket(request, std::make_unique<TcpWebSocket>(_loop, std::move(wire)));
  }

  FrameLoop& _loop;
  ConnectionLimits _limits;
  IServer* _server = nullptr;
  std::map<QTcpSocket*, Waiting> _waiting;
  std::uint64_t _waits = 0;
  QTcpServer _tcp;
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
