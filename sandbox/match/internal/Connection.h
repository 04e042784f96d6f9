// One client's socket, and who is behind it.
#pragma once

#include <optional>

#include "platform/net/WebSocket.h"
#include "sandbox/match/internal/JsonObject.h"
#include "sandbox/match/internal/Protocol.h"

namespace vorlix::sandbox::match {

/// Not drawn from the seeded generator, whose output would give away the cards to come.
std::string NewId();

class Connection {
public:
  /// The backend session is the one that the login proved, if it had to prove one. The machine is the socket's peer.
  Connection(std::string userId, bool hasAccount, std::string backendSession, std::string machine,
             std::unique_ptr<IWebSocket> socket);

  const std::string& UserId() const { return _userId; }
  /// Empty for a tester's id that the backend does not know.
  const std::string& BackendSession() const { return _backendSession; }
  /// Without an account one plays with house chips.
  bool HasAccount() const { return _hasAccount; }
  /// Tells players apart. Test players share a user id, so without an account each connection is a player of its own.
  const std::string& PlayerKey() const { return _playerKey; }
  const std::string& Machine() const { return _machine; }
  /// Whether the player's latest turn, at any table, was a move of their own rather than one that ran out. Until
  /// their first turn nobody can tell a player from a guest who only holds a seat.
  bool PlaysTheirTurns() const { return _latestTurnPlayed.value_or(false); }
  /// Whether the player's latest turn, at any table, ran out: they have had a first turn, and let it go.
  bool LetTheirLatestTurnRunOut() const { return _latestTurnPlayed == false; }
  void NoteTurn(bool played) { _latestTurnPlayed = played; }

  void Listen(Callback<const std::string&> received, Action closed);
  void SendEnvelope(const JsonObject& envelope) const;
  void Send(const std::string& matchId, Op op, std::string_view payload = {}) const;
  void Close() const { _socket->Close(); }

private:
  std::string _userId;
  bool _hasAccount;
  std::string _backendSession;
  std::string _playerKey;
  std::string _machine;
  std::optional<bool> _latestTurnPlayed;
  std::unique_ptr<IWebSocket> _socket;
  Subscriptions _subscriptions;
};

}  // namespace vorlix::sandbox::match
