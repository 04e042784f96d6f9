// The way in to one match server: logs in and opens sockets.
#pragma once

#include "platform/net/Http.h"
#include "platform/vendors/match_client/MatchSocket.h"

namespace vorlix {

struct MatchServerAddress {
  std::string scheme;
  std::string host;
  int port = 0;
  std::string serverKey;
};

class MatchClient {
public:
  MatchClient(MatchServerAddress address, Seconds requestTimeout, IHttpClient& http, IWebSocketClient& sockets,
              FrameLoop& loop);

  void SetAddress(MatchServerAddress address) { _address = std::move(address); }

  using Vars = std::map<std::string, std::string>;

  /// Logs in under an id of the caller's own; the server creates the account if it is new. The variables go to the
  /// server's login check, and into the session.
  Subscription AuthenticateCustom(const std::string& id, const Vars& vars, Callback<AsyncResult<MatchSession>> done);
  /// The socket is still opening when it is returned.
  std::unique_ptr<MatchSocket> OpenSocket(const MatchSession& session, const MatchSocket::Limits& limits);

private:
  MatchServerAddress _address;
  Seconds _requestTimeout;
  IHttpClient& _http;
  IWebSocketClient& _sockets;
  FrameLoop& _loop;
};

}  // namespace vorlix
