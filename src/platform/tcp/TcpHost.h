// Serves HTTP and WebSockets on a loopback port. It needs a running Qt event loop.
#pragma once

#include "platform/net/IServer.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

/// What a connection may take before the host hangs up. None of it touches a connection that has become a WebSocket,
/// nor one whose answer its reader is still taking, and no honest client on loopback comes near any of it.
struct ConnectionLimits {
  /// For a request to arrive whole, from its first byte; for the first request, from the connection's start.
  Seconds RequestDeadline = 10s;
  /// For a kept-alive connection to begin its next request.
  Seconds IdleLimit = 60s;
  /// Connections from one address that wait for a request, or whose answers wait for their reader. A new one takes the
  /// place of the one that has waited longest, so that a crowd of slow connections cannot shut out the next person from
  /// the same address. An answer counts as waiting once its reader has taken nothing of it for a `RequestDeadline`.
  int PerAddress = 64;
  /// The same for all addresses together, and never more than half the files that the process may open.
  int Total = 512;
};

class TcpHost {
public:
  /// Port 0 takes a free one. Throws when the port cannot be had.
  TcpHost(FrameLoop& loop, int port, ConnectionLimits limits = {});
  ~TcpHost();

  int Port() const;
  /// Connections wait until this is called, so a server can be built knowing its port. It must outlive the host.
  void Serve(IServer& server);

private:
  class Listener;
  std::unique_ptr<Listener> _listener;
};

}  // namespace vorlix
