#include "platform/tcp/TcpHost.h"

#include <fmt/format.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocketServer>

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

}  // namespace

class TcpHost::Listener : public QObject {
public:
  Listener(FrameLoop& loop, int port) : _loop(loop) {
    if (!_tcp.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
      throw std::runtime_error(fmt::format("Cannot listen on port {}: {}", port, _tcp.errorString().toStdString()));
    }
  }

  int Port() const { return _tcp.serverPort(); }

  void Serve(IServer& server) {
    _server = &server;
    connect(&_tcp, &QTcpServer::newConnection, this, [this] { TakeConnections(); });
    connect(&_upgrades, &QWebSocketServer::newConnection, this, [this] { RunIsolated([this] { TakeWebSocket(); }); });
    TakeConnections();
  }

private:
  void TakeConnections() {
    while (QTcpSocket* const socket = _tcp.nextPendingConnection()) {
      socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      connect(socket, &QTcpSocket::disconnected, this, [socket] { socket->deleteLater(); });
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        RunIsolated([&] {
          while (socket->state() == QAbstractSocket::ConnectedState && TakeRequest(*socket)) {}
        });
      });
    }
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
  IServer* _server = nullptr;
  QTcpServer _tcp;
  QWebSocketServer _upgrades{QString(), QWebSocketServer::NonSecureMode};
};

TcpHost::TcpHost(FrameLoop& loop, int port) : _listener(std::make_unique<Listener>(loop, port)) {}

TcpHost::~TcpHost() = default;

int TcpHost::Port() const {
  return _listener->Port();
}

void TcpHost::Serve(IServer& server) {
  _listener->Serve(server);
}

}  // namespace vorlix
