// The client's end of a real WebSocket, with its events moved onto the frame loop. The host frames its own end.
#pragma once

#include <QWebSocket>

#include "platform/net/WebSocket.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

class TcpWebSocket final : public IWebSocket {
public:
  TcpWebSocket(FrameLoop& loop, std::unique_ptr<QWebSocket> wire);
  ~TcpWebSocket() override;

  bool IsOpen() const override { return !_closed && _wire->isValid(); }
  bool Send(std::string_view text) override;
  void Close() override;

private:
  void ReportClosed(std::string error);

  FrameLoop& _loop;
  std::unique_ptr<QWebSocket> _wire;
  QObject _connections;
  bool _closed = false;
  Lifetime _lifetime;
};

}  // namespace vorlix
