#include "platform/tcp/internal/HostedWebSocket.h"

#include <QStringDecoder>
#include <QTimer>

#include "platform/runtime/Console.h"

namespace vorlix {
namespace {

enum Opcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, CloseFrame = 8, Ping = 9, Pong = 10 };

enum CloseCode : std::uint16_t {
  Normal = 1000,
  GoingAway = 1001,
  ProtocolError = 1002,
  InvalidText = 1007,
  PolicyViolation = 1008,
  TooBig = 1009,
};

constexpr std::int64_t MaxControlPayload = 125;

bool IsUtf8(std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoding is lazy: it happens when the result becomes a string.
  const QString decoded = decoder.decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
  return !decoder.hasError();
}

/// The codes that a peer may send in a close frame: those defined for the protocol's own use save the ones that
/// only stand for a missing code (1005, 1006, 1015), and those for libraries and applications.
bool MaySend(std::uint16_t code) {
  return (code >= 1000 && code <= 1014 && code != 1004 && code != 1005 && code != 1006) ||
         (code >= 3000 && code <= 4999);
}

}  // namespace

HostedWebSocket::HostedWebSocket(FrameLoop& loop, std::unique_ptr<QTcpSocket> wire, SocketBooks& books,
                                 const ConnectionLimits& limits)
    : _loop(loop),
      _wire(std::move(wire)),
      _books(&books),
      _machine(_wire->peerAddress().toString().toStdString()),
      _limits(limits),
      _lastHeard(loop.Clock().RealTime()),
      _lastSpoke(_lastHeard) {
  _wire->setReadBufferSize(_limits.SocketRead);
  QObject::connect(_wire.get(), &QTcpSocket::readyRead, _wire.get(), [this] { RunIsolated([this] { Read(); }); });
  QObject::connect(_wire.get(), &QTcpSocket::bytesWritten, _wire.get(), [this] { Account(); });
  // Its file is free, and its books closed, only once it has disconnected.
  QObject::connect(_wire.get(), &QTcpSocket::disconnected, _wire.get(), [this] {
    Release();
    ReportClosed(_frame || _messageOpcode ? "The connection closed in the middle of a message" : "");
  });
  Watch();
  // Frames may have come with the handshake.
  if (_wire->bytesAvailable() > 0) ReadLater();
}

/// A handler may drop its socket from inside one of the connection's own signals, so the connection goes later.
HostedWebSocket::~HostedWebSocket() {
  Release();
  _wire->disconnect();
  if (_wire->state() == QAbstractSocket::ConnectedState && !_closed) SendFrame(CloseFrame, "\x03\xe8");
  _wire->flush();
  _wire->abort();
  _wire.release()->deleteLater();
}

bool HostedWebSocket::IsOpen() const {
  return !_closed && _wire->state() == QAbstractSocket::ConnectedState;
}

bool HostedWebSocket::Send(std::string_view text) {
  if (!IsOpen()) return false;
  if (static_cast<std::size_t>(_wire->bytesToWrite()) + text.size() > MaxUnsentSize) {
    GiveWay("The reader has stopped taking messages");
    return false;
  }
  SendFrame(Text, text);
  Account();
  return true;
}

void HostedWebSocket::Close() {
  if (!IsOpen()) return;
  SendFrame(CloseFrame, "\x03\xe8");
  ReportClosed("");
  _wire->disconnectFromHost();
}

void HostedWebSocket::Resume() {
  if (!_paused || _closed) return;
  _paused = false;
  _wire->setReadBufferSize(_limits.SocketRead);
  Read();
}

void HostedWebSocket::TakeTurn() {
  if (!_pending || _closed) return;
  const std::weak_ptr<bool> alive = _alive;
  Deliver(*std::exchange(_pending, std::nullopt));
  if (!alive.expired()) Read();
}

void HostedWebSocket::GiveWay(std::string reason) {
  if (_closed) return;
  Release();
  ReportClosed(std::move(reason));
  _wire->abort();
}

void HostedWebSocket::Read() {
  const auto begun = std::chrono::steady_clock::now();
  const std::weak_ptr<bool> alive = _alive;
  while (IsOpen() && !_pending && _wire->bytesAvailable() > 0) {
    if (_books && !_books->MayRead(*_wire)) {
      // The kernel holds the rest, and the client's writes wait.
      _paused = true;
      _wire->setReadBufferSize(std::max<qint64>(_wire->bytesAvailable(), 1));
      break;
    }
    bool delivered = false;
    const bool more = ReadFrame(delivered);
    if (alive.expired()) return;
    if (!more) break;
  }
  if (alive.expired()) return;
  Account();
  if (_books) _books->Worked(_machine, std::chrono::steady_clock::now() - begun);
}

void HostedWebSocket::ReadLater() {
  QMetaObject::invokeMethod(
      _wire.get(),
      [this, alive = std::weak_ptr(_alive)] {
        if (!alive.expired()) RunIsolated([this] { Read(); });
      },
      Qt::QueuedConnection);
}

bool HostedWebSocket::ReadFrame(bool& delivered) {
  if (!_frame && !ReadHead()) return false;
  Frame& frame = *_frame;
  const qint64 take = std::min<qint64>(frame.Left, _wire->bytesAvailable());
  if (take > 0) {
    const QByteArray bytes = _wire->read(take);
    std::string& payload = frame.Opcode >= CloseFrame ? _control : _message;
    const std::size_t start = payload.size();
    payload.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (std::size_t at = start; at < payload.size(); ++at) {
      payload[at] = static_cast<char>(payload[at] ^ frame.Mask[static_cast<std::size_t>(frame.Offset++ % 4)]);
    }
    frame.Left -= take;
  }
  if (frame.Left > 0) return false;
  FinishFrame(delivered);
  return true;
}

/// Judges a frame by its head, before any of its payload is taken.
bool HostedWebSocket::ReadHead() {
  const QByteArray head = _wire->peek(14);
  if (head.size() < 2) return false;
  const auto first = static_cast<std::uint8_t>(head[0]);
  const auto second = static_cast<std::uint8_t>(head[1]);
  const std::uint8_t opcode = first & 0x0F;
  const bool final = (first & 0x80) != 0;
  const int lengthBytes = (second & 0x7F) == 126 ? 2 : (second & 0x7F) == 127 ? 8 : 0;
  const int headSize = 2 + lengthBytes + 4;
  if ((first & 0x70) != 0 || (second & 0x80) == 0) {
    Fail(ProtocolError, "A client's frames are masked and use no extension");
    return false;
  }
  if (head.size() < headSize) return false;
  std::uint64_t length = second & 0x7F;
  if (lengthBytes > 0) {
    length = 0;
    for (int at = 2; at < 2 + lengthBytes; ++at) length = length << 8 | static_cast<std::uint8_t>(head[at]);
  }
  // The most significant bit of a 64-bit length must be 0: such a frame breaks the protocol, whatever it would hold.
  if (lengthBytes == 8 && (length >> 63) != 0) {
    Fail(ProtocolError, "The frame's length is malformed");
    return false;
  }
  const bool control = opcode >= CloseFrame;
  if (control ? opcode > Pong || !final || length > MaxControlPayload
              : opcode > Binary || (opcode == Continuation) != (_messageOpcode != 0)) {
    Fail(ProtocolError, "The frame is out of place");
    return false;
  }
  if (!control && length > static_cast<std::uint64_t>(_limits.SocketMessage) - _message.size()) {
    Fail(TooBig, "The message is too large");
    return false;
  }
  Frame frame{.Opcode = opcode, .Final = final, .Left = static_cast<std::int64_t>(length)};
  std::copy_n(head.constData() + 2 + lengthBytes, 4, frame.Mask.begin());
  _wire->skip(headSize);
  _frame = frame;
  _lastHeard = _loop.Clock().RealTime();
  if (opcode != Pong) _lastSpoke = _lastHeard;
  if (!control && opcode != Continuation) {
    _messageOpcode = opcode;
    _messageStart = _lastHeard;
    Watch();
  }
  return true;
}

void HostedWebSocket::FinishFrame(bool& delivered) {
  const Frame frame = *std::exchange(_frame, std::nullopt);
  if (frame.Opcode == Ping) {
    SendFrame(Pong, _control);
  } else if (frame.Opcode == CloseFrame) {
    CloseInTurn();
  } else if (frame.Final && frame.Opcode < CloseFrame) {
    const std::uint8_t opcode = std::exchange(_messageOpcode, 0);
    std::string message = std::exchange(_message, {});
    Watch();
    // The server speaks text; a binary message is read and dropped.
    if (opcode == Text) {
      delivered = true;
      IsUtf8(message) ? Queue(std::move(message)) : Fail(InvalidText, "A text message is not UTF-8");
    }
  }
  _control.clear();
}

/// The message waits for its machine's turn, in which the host meters it, whatever the handler does to the socket.
void HostedWebSocket::Queue(std::string message) {
  if (!_books) return Deliver(std::move(message));
  _pending = std::move(message);
  Account();
  _books->AwaitTurn(*_wire);
}

/// A valid code goes back to the client, and the closing is orderly; a close frame that breaks the rules fails the
/// connection instead.
void HostedWebSocket::CloseInTurn() {
  if (_control.size() == 1) return Fail(ProtocolError, "The close frame's code is cut short");
  if (_control.size() >= 2) {
    const auto code = static_cast<std::uint16_t>(static_cast<std::uint8_t>(_control[0]) << 8 |
                                                 static_cast<std::uint8_t>(_control[1]));
    if (!MaySend(code)) return Fail(ProtocolError, "The close code may not be sent");
    if (!IsUtf8(std::string_view(_control).substr(2))) return Fail(InvalidText, "The close reason is not UTF-8");
  }
  if (IsOpen()) SendFrame(CloseFrame, _control.substr(0, 2));
  ReportClosed("");
  _wire->disconnectFromHost();
}

void HostedWebSocket::Deliver(std::string message) {
  Account();
  RunIsolated([&] { Received.Raise(message); });
}

void HostedWebSocket::SendFrame(std::uint8_t opcode, std::string_view payload) {
  std::string frame(1, static_cast<char>(0x80 | opcode));
  const std::size_t size = payload.size();
  if (size < 126) {
    frame += static_cast<char>(size);
  } else if (size <= 0xFFFF) {
    frame += static_cast<char>(126);
    for (const int shift : {8, 0}) frame += static_cast<char>(size >> shift & 0xFF);
  } else {
    frame += static_cast<char>(127);
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(size >> shift & 0xFF);
  }
  frame += payload;
  _wire->write(frame.data(), std::ssize(frame));
}

void HostedWebSocket::Fail(std::uint16_t code, std::string reason) {
  if (!IsOpen()) return;
  std::string payload{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  payload += reason.substr(0, MaxControlPayload - 2);
  SendFrame(CloseFrame, payload);
  ReportClosed(std::move(reason));
  _wire->disconnectFromHost();
}

void HostedWebSocket::Account() {
  if (!_books || _closed) return;
  const std::int64_t held =
      _wire->bytesAvailable() + _wire->bytesToWrite() +
      static_cast<std::int64_t>(_message.size() + _control.size() + (_pending ? _pending->size() : 0));
  _books->Hold(*_wire, held);
}

/// One timer for each socket, set for whichever comes first: its next ping, its end for silence, its message's
/// deadline. A frame that comes in between only moves the next check on.
void HostedWebSocket::Watch() {
  if (_closed) return;
  Seconds due = std::min(std::max(_lastHeard, _pingedAt) + _limits.SocketPing, _lastHeard + _limits.SocketSilence);
  if (_messageOpcode) due = std::min(due, _messageStart + _limits.RequestDeadline);
  const Seconds wait = std::max(due - _loop.Clock().RealTime(), Seconds{0.001});
  _watch = _loop.After(wait, _lifetime.Guard([this] { CheckSilence(); }));
}

void HostedWebSocket::CheckSilence() {
  const Seconds now = _loop.Clock().RealTime();
  if (_messageOpcode && now - _messageStart >= _limits.RequestDeadline) {
    return Fail(PolicyViolation, "The message did not arrive in time");
  }
  if (now - _lastHeard >= _limits.SocketSilence) return Fail(GoingAway, "The client has been silent too long");
  if (now - std::max(_lastHeard, _pingedAt) >= _limits.SocketPing) {
    _pingedAt = now;
    SendFrame(Ping, "");
  }
  Watch();
}

void HostedWebSocket::ReportClosed(std::string error) {
  if (std::exchange(_closed, true)) return;
  _watch = {};
  _loop.Post(_lifetime.Guard([this, error = std::move(error)] { Closed.Raise(error); }));
}

void HostedWebSocket::Release() {
  if (auto* const books = std::exchange(_books, nullptr)) books->Left(*_wire);
}

}  // namespace vorlix
