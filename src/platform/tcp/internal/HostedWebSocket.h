// The server's end of a WebSocket, framed by hand on the host's own connection so that every byte it holds is counted.
#pragma once

#include <QTcpSocket>
#include <chrono>

#include "platform/net/WebSocket.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/tcp/TcpHost.h"

namespace vorlix {

/// What a hosted socket tells the host that keeps the books of its machine, and asks of it.
class SocketBooks {
public:
  virtual ~SocketBooks() = default;

  /// Whether the socket's machine is within its shares, so that its frames may be read and handled.
  virtual bool MayRead(const QTcpSocket& socket) const = 0;
  /// The socket holds so many bytes now: unread, being received and unsent.
  virtual void Hold(QTcpSocket& socket, std::int64_t bytes) = 0;
  /// The host spent so long reading for a machine, outside the turns that it meters itself.
  virtual void Worked(const std::string& machine, std::chrono::steady_clock::duration time) = 0;
  /// A whole message waits for the handlers: the socket reads no further until the host calls `TakeTurn`.
  virtual void AwaitTurn(QTcpSocket& socket) = 0;
  /// The socket is closing: it holds nothing more, and must not be touched.
  virtual void Left(QTcpSocket& socket) = 0;
};

class HostedWebSocket final : public IWebSocket {
public:
  /// Takes the connection, whose handshake has been answered; what follows it in the buffer is frames.
  HostedWebSocket(FrameLoop& loop, std::unique_ptr<QTcpSocket> wire, SocketBooks& books,
                  const ConnectionLimits& limits);
  ~HostedWebSocket() override;

  bool IsOpen() const override;
  bool Send(std::string_view text) override;
  void Close() override;

  /// Reads on, once its machine is back within its shares.
  void Resume();
  /// Hands the message that waits to the handlers, and reads on.
  void TakeTurn();
  /// Closes at once, to give way to others, and leaves the books. A socket that closes in order stays in them until its
  /// client has disconnected.
  void GiveWay(std::string reason);
  /// The host has gone.
  void Detach() { _books = nullptr; }
  /// When its client last sent a frame other than a pong: a pong is the client's stack answering, not its player.
  Seconds LastSpoke() const { return _lastSpoke; }

private:
  struct Frame {
    std::uint8_t Opcode = 0;
    bool Final = false;
    std::int64_t Left = 0;
    std::array<char, 4> Mask{};
    std::int64_t Offset = 0;
  };

  void Read();
  void ReadLater();
  /// Takes in what has come of the next frame; false when the rest has yet to come. `delivered` tells when a whole
  /// message has been taken.
  bool ReadFrame(bool& delivered);
  bool ReadHead();
  void FinishFrame(bool& delivered);
  void Queue(std::string message);
  void CloseInTurn();
  void Deliver(std::string message);
  void SendFrame(std::uint8_t opcode, std::string_view payload);
  void Fail(std::uint16_t code, std::string reason);
  void Account();
  void Watch();
  void CheckSilence();
  void ReportClosed(std::string error);
  void Release();

  FrameLoop& _loop;
  std::unique_ptr<QTcpSocket> _wire;
  SocketBooks* _books;
  /// The peer address, which names the machine in the host's books.
  const std::string _machine;
  const ConnectionLimits _limits;
  std::optional<Frame> _frame;
  /// The opcode of the message whose frames are coming, and what has come of it.
  std::uint8_t _messageOpcode = 0;
  std::string _message;
  std::string _control;
  /// A whole message that waits for its turn.
  std::optional<std::string> _pending;
  Seconds _messageStart{};
  Seconds _lastHeard{};
  Seconds _lastSpoke{};
  Seconds _pingedAt{};
  bool _paused = false;
  bool _closed = false;
  Subscription _watch;
  Lifetime _lifetime;
  /// Whether the socket is still there after a handler has run.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vorlix
