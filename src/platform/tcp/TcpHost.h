// Serves HTTP and WebSockets on a loopback port. It needs a running Qt event loop.
#pragma once

#include "platform/net/IServer.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

class TcpHost {
public:
  /// Port 0 takes a free one. Throws when the port cannot be had.
  TcpHost(FrameLoop& loop, int port);
  ~TcpHost();

  int Port() const;
  /// Connections wait until this is called, so a server can be built knowing its port. It must outlive the host.
  void Serve(IServer& server);

private:
  class Listener;
  std::unique_ptr<Listener> _listener;
};

}  // namespace vorlix
