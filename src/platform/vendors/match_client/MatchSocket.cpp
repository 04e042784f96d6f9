/*
 * Speaks JSON envelopes with the match server over one web socket. Request numbers an envelope and
 * files its callback in _unanswered, and Receive finds the callback again by the id that the
 * answer repeats; match states are raised as events instead. One timer field guards first the
 * opening and then the server's silence. A timeout or the closing of the wire leads to End, which
 * fails what is still unanswered.
 */
#include "platform/vendors/match_client/MatchSocket.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

constexpr const char* NotConnected = "The socket is not connected";

// Returns a reference, so an absent key needs a null that outlives the call. Looking up a key in
// that null finds nothing again, so nested reads need no checks between them.
const Json& Member(const Json& object, const char* key) {
  static const Json absent;
  const auto member = object.find(key);
  return member == object.end() ? absent : *member;
}

/// A missing field is empty, and a number counts as its digits.
std::string TextOf(const Json& object, const char* key) {
  const Json& value = Member(object, key);
  if (value.is_string()) return value;
  return value.is_number() ? value.dump() : "";
}

/// A refused handshake names its status only in the words of the error.
int StatusIn(std::string_view error) {
  // The three characters after the lead are parsed: "HTTP 401" gives 401. Without a lead or a
  // number the status is 0.
  for (const std::string_view lead : {"HTTP ", "status code: "}) {
    const std::size_t at = error.find(lead);
    if (at != std::string_view::npos) return text::Parse<int>(error.substr(at + lead.size(), 3)).value_or(0);
  }
  return 0;
}

// A field that cannot be read falls back to 0 or to empty, and the message is still delivered. The
// op code may come as 5 or as "5", which TextOf makes alike.
MatchState ReadMatchState(const Json& data) {
  return {.MatchId = TextOf(data, "match_id"),
          .OpCode = text::Parse<std::int64_t>(TextOf(data, "op_code")).value_or(0),
          .State = crypto::FromBase64(TextOf(data, "data")).value_or("")};
}

}  // namespace

MatchSocket::MatchSocket(std::unique_ptr<IWebSocket> wire, const Limits& limits, FrameLoop& loop)
    : _wire(std::move(wire)), _limits(limits), _loop(loop) {
  // Until the wire opens, the timer is the connect deadline. The keep-alive then takes over the
  // same field, so End has one timer to cancel.
  _timer = _loop.After(_limits.ConnectTimeout, [this] { End(MatchError("The socket did not open in time")); });
  _subscriptions += _wire->Opened.Subscribe([this] {
    _opened = true;
    _timer = _loop.Every(_limits.KeepAliveInterval, [this] { KeepAlive(); });
  });
  _subscriptions += _wire->Received.Subscribe([this](const std::string& text) { Receive(text); });
  _subscriptions += _wire->Closed.Subscribe([this](const std::string& error) {
    End(error.empty() ? std::nullopt : std::optional(MatchError(error, StatusIn(error))));
  });
}

void MatchSocket::Rpc(const std::string& id, const std::string& payload, Callback<AsyncResult<std::string>> done) {
  Request({{"rpc", {{"id", id}, {"payload", payload}}}}, [done = std::move(done)](const AsyncResult<Json>& answer) {
    if (answer.Error) return done(*answer.Error);
    done(TextOf(Member(answer.Result, "rpc"), "payload"));
  });
}

void MatchSocket::JoinMatch(const std::string& matchId, const Metadata& metadata,
                            Callback<AsyncResult<JoinedMatchInfo>> done) {
  Json join{{"match_id", matchId}};
  if (!metadata.empty()) join["metadata"] = metadata;
  Request({{"match_join", std::move(join)}}, [done = std::move(done)](const AsyncResult<Json>& answer) {
    if (answer.Error) return done(*answer.Error);
    done(JoinedMatchInfo{TextOf(Member(answer.Result, "match"), "match_id")});
  });
}

void MatchSocket::SendMatchState(const MatchState& message) {
  // Mirrors ReadMatchState: the op code goes as text, and the state as Base64 because a JSON
  // string cannot carry arbitrary bytes.
  const Json data{{"match_id", message.MatchId},
                  {"op_code", std::to_string(message.OpCode)},
                  {"data", crypto::ToBase64(message.State)}};
  if (!Send({{"match_data_send", data}})) throw MatchError(NotConnected);
}

void MatchSocket::Request(Json envelope, Answer answer) {
  const std::string id = std::to_string(++_lastRequestId);
  envelope["cid"] = id;
  // A request that cannot be sent is answered before Request returns and is never filed. Nothing
  // may follow the answer here, as the callback may destroy the socket.
  if (!Send(envelope)) return answer(MatchError(NotConnected));
  _unanswered.emplace(id, std::move(answer));
}

bool MatchSocket::Send(const Json& envelope) {
  // With the replace handler, invalid UTF-8 goes out as replacement characters; the default
  // handler would throw.
  return IsConnected() && _wire->Send(envelope.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void MatchSocket::Receive(const std::string& text) {
  // Any incoming text proves that the server is alive, not only the answer to a ping.
  _silentSince.reset();
  // Text that is not JSON parses to a discarded value, in which no key is found. It matches no
  // request and is dropped.
  Json envelope = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (envelope.contains("match_data")) return ReceivedMatchState.Raise(ReadMatchState(envelope["match_data"]));

  // Taken out of the map before it is called, so a callback runs once and stays alive in this
  // local node even if it destroys the socket.
  const auto request = _unanswered.extract(TextOf(envelope, "cid"));
  if (!request) return;
  if (envelope.contains("error")) return request.mapped()(MatchError::Answered(TextOf(envelope["error"], "message")));
  request.mapped()(AsyncResult<Json>(std::move(envelope)));
}

void MatchSocket::KeepAlive() {
  const Seconds now = _loop.Clock().RealTime();
  // The first tick after a sign of life notes the time and pings; later ticks only measure the
  // silence. With ticks each 10 s and a SendTimeout of 15 s, a ping at 10 s that stays unanswered
  // passes the check at 20 s and ends the socket at 30 s.
  if (!_silentSince) {
    _silentSince = now;
    Request({{"ping", Json::object()}}, [](const auto&) {});
  } else if (now - *_silentSince >= _limits.SendTimeout) {
    End(MatchError("The server has stopped answering"));
  }
}

// The state is made final before anyone is told. Dropping the subscriptions before closing the
// wire keeps that close from leading back here.
void MatchSocket::End(std::optional<MatchError> error) {
  _closed = true;
  _error = std::move(error);
  _timer.Cancel();
  _subscriptions.Clear();
  _wire->Close();

  // Moved to a local because a handler of Closed or an answer may destroy the socket: once Closed
  // is raised, no member is touched. A request made from such a callback fails at once, as _closed
  // is already set.
  const auto unanswered = std::exchange(_unanswered, {});
  Closed.Raise();
  for (const auto& [id, answer] : unanswered) answer(MatchError("The socket closed before the answer came"));
}

}  // namespace vorlix
