// One end of a WebSocket that carries text, and the client that opens one.
#pragma once

#include <string>

#include "platform/runtime/Event.h"

namespace vorlix {

/// Events come from the frame loop, never from inside a call. Destroying a socket closes it and raises nothing.
class IWebSocket {
public:
  virtual ~IWebSocket() = default;

  /// Only on the end that connected: a server is handed its end open.
  Event<> Opened;
  Event<const std::string&> Received;
  /// Raised once, also when the socket never opened. The text is the error, and empty after an orderly close.
  Event<const std::string&> Closed;

  /// Text that may wait for a reader that is not taking it. One more message closes the socket with an error, so that
  /// a reader who has stopped cannot fill the sender's memory; an honest reader never has more than a few waiting.
  static constexpr std::size_t MaxUnsentSize = 1 << 20;

  virtual bool IsOpen() const = 0;
  /// False when the socket is not open, or has just closed because too much is unsent: the text has not left.
  virtual bool Send(std::string_view text) = 0;
  virtual void Close() = 0;
};

class IWebSocketClient {
public:
  virtual ~IWebSocketClient() = default;

  virtual std::unique_ptr<IWebSocket> Connect(const std::string& url) = 0;
};

}  // namespace vorlix
