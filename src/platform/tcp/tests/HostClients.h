// The raw clients that stand for other machines in the host's tests, and a server that echoes and works on cue.
#pragma once

#include <fmt/format.h>

#include <QTcpSocket>

#include "platform/tcp/TcpHost.h"
#include "tests/harness/QtForTests.h"

namespace vorlix {

/// The game's own client comes from 127.0.0.1; raw clients stand for other machines.
constexpr const char* Crowd = "127.0.0.2";
constexpr const char* Player = "127.0.0.3";
constexpr const char* Others = "127.0.0.4";
/// A crowd spread over many machines, each of them one loopback address.
inline std::string Spread(int machine) {
  return fmt::format("127.0.{}.{}", 1 + machine / 200, 10 + machine % 200);
}
constexpr std::string_view WholeRequest = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
constexpr std::string_view BigRequest = "GET /big HTTP/1.1\r\n\r\n";
constexpr std::size_t BigAnswer = 16 << 20;
constexpr std::size_t MidAnswer = 64 << 10;
constexpr std::string_view HalfARequest = "GET / HTTP/1.1\r\nHost: a\r\n";
constexpr std::string_view SocketRequest =
    "GET /ws HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

class SocketServer final : public IServer {
public:
  HttpResponse Handle(const HttpRequest& request) override {
    ++handled;
    if (request.Url == "/heavy") Work();
    const std::size_t size = request.Url == "/big" ? BigAnswer : request.Url == "/mid" ? MidAnswer : 0;
    return {.Status = 200, .Body = size ? std::string(size, 'x') : request.Url};
  }
  std::optional<HttpResponse> RefuseSocket(const HttpRequest& request) override {
    if (request.Url == "/ws-checked-at-length") Work();
    return std::nullopt;
  }
  void AcceptSocket(const HttpRequest&, std::unique_ptr<IWebSocket> accepted) override {
    IWebSocket& socket = *sockets.emplace_back(std::move(accepted));
    socket.Received
        .Subscribe([this, &socket](const std::string& text) {
          if (text == "heavy" || text == "heavy, then go") {
            ++worked;
            for (const SystemClock wall; wall.RealTime() < work;) {}
          }
          if (text == "heavy, then go") {
            std::erase_if(sockets, [&](const auto& held) { return held.get() == &socket; });
            return;
          }
          echoedAfter = worked;
          socket.Send("echo " + text);
        })
        .Detach();
  }

  void Work() {
    ++worked;
    for (const SystemClock wall; wall.RealTime() < work;) {}
  }

  int handled = 0;
  /// How long each heavy message keeps the handler busy, and how many it has handled.
  Seconds work{};
  int worked = 0;
  /// How many heavy ones had been handled when the last message was echoed.
  int echoedAfter = 0;
  std::vector<std::unique_ptr<IWebSocket>> sockets;
};

/// A client that sends what it is told, byte for byte, and no more.
class RawClient {
public:
  /// One that does not read takes a byte of the answer and leaves the rest.
  RawClient(int port, std::string_view bytes, bool reads = true, const std::string& from = Player) {
    if (!reads) {
      _socket.setReadBufferSize(1);
      _socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    }
    _socket.bind(QHostAddress(QString::fromStdString(from)));
    _socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    Send(bytes);
  }

  void Send(std::string_view bytes) { _socket.write(bytes.data(), std::ssize(bytes)); }
  /// A client's frame, masked as it must be; it may declare a length of its own.
  void SendFrame(std::uint8_t opcode, std::string_view payload, bool final = true,
                 std::optional<std::uint64_t> declared = {}, bool masked = true) {
    const std::uint64_t length = declared.value_or(payload.size());
    std::string frame(1, static_cast<char>((final ? 0x80 : 0) | opcode));
    const char mask = masked ? char(0x80) : char(0);
    if (length < 126) {
      frame += static_cast<char>(mask | static_cast<char>(length));
    } else {
      frame += static_cast<char>(mask | 127);
      for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(length >> shift & 0xFF);
    }
    if (masked) frame += std::string(4, '\0');
    Send(frame + std::string(payload));
  }
  bool IsSent() const { return _socket.state() == QAbstractSocket::ConnectedState && _socket.bytesToWrite() == 0; }
  bool IsOpen() const { return _socket.state() != QAbstractSocket::UnconnectedState; }
  std::string Heard() { return _heard += _socket.readAll().toStdString(); }
  bool HasHeardSome() const { return _socket.bytesAvailable() > 0; }
  void ReadOn() { _socket.setReadBufferSize(0); }
  /// Takes some more, as one who reads a little now and then; enough that the sender's kernel passes more on.
  void Nibble(QtForTests& qt) {
    constexpr qint64 Bite = 1 << 20;
    _socket.setReadBufferSize(Bite);
    (void)qt.RunInRealTimeUntil([&] { return _socket.bytesAvailable() >= Bite || !IsOpen(); }, 2s);
    _heard += _socket.readAll().toStdString();
    _socket.setReadBufferSize(1);
  }

private:
  QTcpSocket _socket;
  std::string _heard;
};

}  // namespace vorlix
