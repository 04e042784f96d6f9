/*
 * Carries one client WebSocket's traffic between the wire and the frame loop. Signals of the wire
 * become guarded posts to the loop, so subscribers hear events from the loop and not from inside a
 * Qt callback. Sending goes straight to the wire, and one flag makes the first reported end the
 * only one.
 */
#include "platform/tcp/internal/TcpWebSocket.h"

#include "platform/net/IServer.h"

namespace vorlix {

TcpWebSocket::TcpWebSocket(FrameLoop& loop, std::unique_ptr<QWebSocket> wire) : _loop(loop), _wire(std::move(wire)) {
  _wire->setMaxAllowedIncomingMessageSize(IServer::MaxRequestSize);
  QObject::connect(_wire.get(), &QWebSocket::connected, &_connections,
                   [this] { _loop.Post(_lifetime.Guard([this] { Opened.Raise(); })); });
  QObject::connect(_wire.get(), &QWebSocket::textMessageReceived, &_connections, [this](const QString& message) {
    if (!_closed) _loop.Post(_lifetime.Guard([this, text = message.toStdString()] { Received.Raise(text); }));
  });
  QObject::connect(_wire.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &_connections,
                   [this] { ReportClosed(_wire->errorString().toStdString()); });
  // Queued, because a refused handshake reports its error only after the disconnection.
  QObject::connect(
      _wire.get(), &QWebSocket::disconnected, &_connections, [this] { ReportClosed(""); }, Qt::QueuedConnection);
}

TcpWebSocket::~TcpWebSocket() {
  // Unhooked first, so that closing the wire cannot call back into an object being destroyed.
  _wire->disconnect(&_connections);
  _wire->close();
}

bool TcpWebSocket::Send(std::string_view text) {
  if (!IsOpen()) return false;
  if (static_cast<std::size_t>(_wire->bytesToWrite()) + text.size() > MaxUnsentSize) {
    // Reported before the abort, so this reason wins over the empty one that the disconnection
    // would bring.
    ReportClosed("The reader has stopped taking messages");
    _wire->abort();
    return false;
  }
  _wire->sendTextMessage(QString::fromUtf8(text.data(), std::ssize(text)));
  return true;
}

void TcpWebSocket::Close() {
  ReportClosed("");
  _wire->close();
}

void TcpWebSocket::ReportClosed(std::string error) {
  if (std::exchange(_closed, true)) return;
  _loop.Post(_lifetime.Guard([this, error = std::move(error)] { Closed.Raise(error); }));
}

}  // namespace vorlix
