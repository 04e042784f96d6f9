// The real HTTP and WebSocket clients. They need a running Qt event loop.
#pragma once

#include "platform/net/Http.h"
#include "platform/net/WebSocket.h"
#include "platform/runtime/FrameLoop.h"

class QNetworkAccessManager;

namespace vorlix {

/// Certificates are checked against the system's trusted roots.
class TcpNetwork final : public IHttpClient, public IWebSocketClient {
public:
  explicit TcpNetwork(FrameLoop& loop);
  ~TcpNetwork() override;

  Subscription Send(HttpRequest request, Callback<HttpResponse> done, Callback<HttpProgress> progress = {}) override;
  std::unique_ptr<IWebSocket> Connect(const std::string& url) override;

private:
  FrameLoop& _loop;
  std::unique_ptr<QNetworkAccessManager> _manager;
};

}  // namespace vorlix
