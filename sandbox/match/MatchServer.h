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
  std::optional<std::string> UserOf(const HttpRequest& socketRequest) const;
  void Receive(const std::shared_ptr<match::Connection>& from, const std::string& text);
  void Forget(const std::shared_ptr<match::Connection>& connection);

  MatchSettings _settings;
  IAccounts& _accounts;
  std::unique_ptr<match::Sessions> _sessions;
  std::unique_ptr<match::Lobby> _lobby;
  std::vector<std::shared_ptr<match::Connection>> _connections;
};

}  // namespace vorlix::sandbox
