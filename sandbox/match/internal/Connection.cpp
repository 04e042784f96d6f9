/*
 * Holds one client's socket and wraps what goes out in JSON envelopes, with match data as Base64
 * text inside them.
 */
#include "sandbox/match/internal/Connection.h"

#include "platform/crypto/Crypto.h"

namespace vorlix::sandbox::match {

std::string NewId() {
  return crypto::ToHex(crypto::RandomBytes(12));
}

// The player key is taken from the member, because the parameter has been moved from by then. This
// relies on `_userId` being declared before `_playerKey`.
Connection::Connection(std::string userId, bool hasAccount, std::string backendSession, std::string machine,
                       std::unique_ptr<IWebSocket> socket)
    : _userId(std::move(userId)),
      _hasAccount(hasAccount),
      _backendSession(std::move(backendSession)),
      _playerKey(hasAccount ? _userId : NewId()),
      _machine(std::move(machine)),
      _socket(std::move(socket)) {}

void Connection::Listen(Callback<const std::string&> received, Action closed) {
  _subscriptions += _socket->Received.Subscribe(std::move(received));
  _subscriptions += _socket->Closed.Subscribe([closed = std::move(closed)](const std::string&) { closed(); });
}

void Connection::SendEnvelope(const JsonObject& envelope) const {
  _socket->Send(envelope.Text());
}

void Connection::Send(const std::string& matchId, Op op, std::string_view payload) const {
  JsonObject data;
  // The op code goes out as decimal text, not as a JSON number.
  data.Add("match_id", matchId).Add("op_code", std::to_string(static_cast<int>(op)));
  SendEnvelope(JsonObject().Add("match_data", data.Add("data", crypto::ToBase64(payload))));
}

}  // namespace vorlix::sandbox::match
