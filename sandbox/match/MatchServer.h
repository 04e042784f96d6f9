// The realtime match server: logins, sockets and the poker tables behind them.
#pragma once

#include "platform/net/IServer.h"
#include "platform/runtime/FrameLoop.h"
#include "sandbox/match/IAccounts.h"
#include "sandbox/match/ITablesBackDoor.h"
#include "sandbox/match/MatchSettings.h"

namespace vorlix::sandbox {

namespace match {
class Connection;
class Lobby;
class Sessions;
struct TokenClaims;
}  // namespace match

class MatchServer final : public IServer {
public:
  MatchServer(MatchSettings settings, FrameLoop& loop, IAccounts& accounts);
  /// Tells the players that their matches are over. Their chips return when the backend next starts.
  ~MatchServer() override;

  /// Whether an HTTP request is one for this server, where it shares a port with others.
  static bool Serves(const HttpRequest& request);

  HttpResponse Handle(const HttpRequest& request) override;
  std::optional<HttpResponse> RefuseSocket(const HttpRequest& request) override;
  void AcceptSocket(const HttpRequest& request, std::unique_ptr<IWebSocket> socket) override;

  ITablesBackDoor& BackDoor();

private:
  /// The claims of the socket's token, if they let it in now.
  std::optional<match::TokenClaims> Admit(const HttpRequest& socketRequest) const;
  /// A socket of a known player lasts only as long as the backend session that its login proved.
  bool IsLive(const match::Connection& connection) const;
  void Receive(const std::shared_ptr<match::Connection>& from, const std::string& text);
  void CloseEndedSessions();
  void MakeRoomForSocketOf(const std::string& userId);
  void Close(const std::shared_ptr<match::Connection>& connection);
  void Forget(const std::shared_ptr<match::Connection>& connection);

  MatchSettings _settings;
  IAccounts& _accounts;
  std::unique_ptr<match::Sessions> _sessions;
  std::unique_ptr<match::Lobby> _lobby;
  std::vector<std::shared_ptr<match::Connection>> _connections;
  Subscription _sessionsEnded;
};

}  // namespace vorlix::sandbox
