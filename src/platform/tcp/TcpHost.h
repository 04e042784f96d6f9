// Serves HTTP and WebSockets on a loopback port. It needs a running Qt event loop.
#pragma once

#include "platform/net/IServer.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

/// What a connection may take before the host hangs up, and how many it serves at once. No honest client on loopback
/// comes near any of it.
///
/// When `Total` connections are open, a newcomer takes the place of the one that has waited longest without sending a
/// byte; a connection that has begun a request, is being answered or is kept alive after an answer is never cut for a
/// newcomer. When none may give way, the newcomers wait unaccepted until one closes, so that they are served later
/// rather than cut off. Every player of a standalone sandbox comes from 127.0.0.1, so a cap per address would be one
/// cap for everybody.
struct ConnectionLimits {
  /// For a request to arrive whole, from its first byte; for the first request, from the connection's start.
  Seconds RequestDeadline = 10s;
  /// For a kept-alive connection to begin its next request.
  Seconds IdleLimit = 60s;
  /// For an answer to be taken whole by its reader, and the answers to requests that came together share it. The next
  /// request on the connection is read only once its reader has taken the answer before it.
  Seconds AnswerDeadline = 60s;
  /// Connections that have not become WebSockets; never more than a quarter of the files that the process may open.
  int Total = 512;
  /// WebSockets, and requests for one that are being answered; never more than half of those files. The rest stay free
  /// for the store, the assets and the newcomers that wait.
  int Sockets = 4096;
};

/// Raises the process's soft limit on open files to its hard limit, and gives the limit now in force.
std::uint64_t RaiseFileLimit();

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
