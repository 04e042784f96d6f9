// A server's logic, apart from how it is reached: over TCP (TcpHost) or within the process (InProcessNetwork).
#pragma once

#include "platform/net/Http.h"
#include "platform/net/WebSocket.h"

namespace vorlix {

class IServer {
public:
  /// Larger requests and socket messages are refused before the server sees them.
  static constexpr std::size_t MaxRequestSize = 1 << 20;

  virtual ~IServer() = default;

  virtual HttpResponse Handle(const HttpRequest& request) = 0;

  /// Judges a request for a WebSocket: nothing admits it, anything else is the answer that refuses it.
  virtual std::optional<HttpResponse> RefuseSocket(const HttpRequest& /*request*/) {
    return HttpResponse{.Status = 404};
  }
  /// Takes the open socket of an admitted request.
  virtual void AcceptSocket(const HttpRequest& /*request*/, std::unique_ptr<IWebSocket> /*socket*/) {}
};

/// The server's answer; an exception from it is logged and becomes a 500.
HttpResponse Answer(IServer& server, const HttpRequest& request);

}  // namespace vorlix
