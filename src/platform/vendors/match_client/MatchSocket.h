// A socket to the match server: procedure calls, joins and match states.
#pragma once

#include <map>

#include "platform/net/WebSocket.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Json.h"
#include "platform/vendors/match_client/MatchTypes.h"

namespace vorlix {

/// Answers and match states are delivered in the order in which they arrived. Any callback may destroy the socket.
class MatchSocket {
public:
  using Metadata = std::map<std::string, std::string>;

  struct Limits {
    Seconds ConnectTimeout{};
    Seconds KeepAliveInterval{};
    /// A keep-alive that the server has left unanswered for this long breaks the socket.
    Seconds SendTimeout{};
  };

  MatchSocket(std::unique_ptr<IWebSocket> wire, const Limits& limits, FrameLoop& loop);

  Event<const MatchState&> ReceivedMatchState;
  /// Raised once; after it, the requests that are still unanswered fail.
  Event<> Closed;

  bool IsConnected() const { return _opened && !_closed && _wire->IsOpen(); }
  bool IsClosed() const { return _closed; }
  /// What closed the socket, unless it closed in good order.
  const std::optional<MatchError>& Error() const { return _error; }

  void Rpc(const std::string& id, const std::string& payload, Callback<AsyncResult<std::string>> done);
  void JoinMatch(const std::string& matchId, const Metadata& metadata, Callback<AsyncResult<JoinedMatchInfo>> done);
  /// Throws a `MatchError` when the message has not left.
  void SendMatchState(const MatchState& message);
  /// What has been sent still arrives; `Closed` follows in a later frame.
  void Close() { _wire->Close(); }

private:
  /// Takes the envelope of the answer.
  using Answer = Callback<const AsyncResult<Json>&>;

  void Request(Json envelope, Answer answer);
  bool Send(const Json& envelope);
  void Receive(const std::string& text);
  void KeepAlive();
  void End(std::optional<MatchError> error);

  std::unique_ptr<IWebSocket> _wire;
  Limits _limits;
  FrameLoop& _loop;
  bool _opened = false;
  bool _closed = false;
  std::optional<MatchError> _error;
  int _lastRequestId = 0;
  std::map<std::string, Answer> _unanswered;
  std::optional<Seconds> _silentSince;
  Subscription _timer;
  Subscriptions _subscriptions;
};

}  // namespace vorlix
