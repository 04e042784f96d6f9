#include "sandbox/match/MatchServer.h"

#include "platform/crypto/Crypto.h"
#include "sandbox/match/internal/Lobby.h"
#include "sandbox/match/internal/Sessions.h"

namespace vorlix::sandbox {

using namespace match;

namespace {

constexpr std::string_view LoginPath = "/v2/account/authenticate/custom";
constexpr std::string_view SocketPath = "/ws";
constexpr std::size_t MaxUserIdSize = 128;
/// The login's variable that carries the player's backend session.
constexpr const char* SessionTokenVar = "session_token";
constexpr int RefusalCode = 3;
constexpr const char* SessionEnded = "The backend session of this socket has ended";
/// Sockets of one account at once: a device or two, and a reconnection whose old socket has not yet been found dead.
constexpr std::size_t MaxSocketsPerAccount = 4;

HttpResponse JsonResponse(int status, const JsonObject& body) {
  return {.Status = status, .Body = body.Text(), .Headers = {{"Content-Type", "application/json"}}};
}

JsonObject ErrorBody(std::string_view message) {
  return JsonObject().Add("code", RefusalCode).Add("message", message);
}

HttpResponse Failure(int status, std::string_view message) {
  return JsonResponse(status, ErrorBody(message));
}

/// Does what one envelope asks. `answer` takes the key and the body of the answer, for a message that has one.
void Dispatch(Lobby& lobby, const std::shared_ptr<Connection>& from, const Input& envelope,
              const Callback<std::string_view, const JsonObject&>& answer) {
  if (const Input data = envelope["match_data_send"]) {
    const auto op = static_cast<Op>(data["op_code"].Integer().value_or(0));
    const Input payload = Input::Parse(crypto::FromBase64(data["data"].Text()).value_or(""));
    lobby.Deliver(*from, data["match_id"].Text(), op, payload);
  } else if (const Input rpc = envelope["rpc"]) {
    const std::string id = rpc["id"].Text();
    answer("rpc",
           JsonObject().Add("id", id).Add("payload", lobby.CallProcedure(*from, id, rpc["payload"].Text()).Text()));
  } else if (const Input join = envelope["match_join"]) {
    const std::string matchId = join["match_id"].Text();
    lobby.Join(from, matchId, join["metadata"]["last_broadcast_id"].Text(),
               [&] { answer("match", JsonObject().Add("match_id", matchId).Add("authoritative", true)); });
  } else if (envelope["ping"]) {
    answer("pong", {});
  }
}

}  // namespace

MatchServer::MatchServer(MatchSettings settings, FrameLoop& loop, IAccounts& accounts)
    : _settings(std::move(settings)),
      _accounts(accounts),
      _sessions(std::make_unique<Sessions>(_settings, loop.Clock())),
      _lobby(std::make_unique<Lobby>(_settings, loop, accounts)),
      _sessionsEnded(accounts.SessionsEnded.Subscribe([this] { CloseEndedSessions(); })) {}

MatchServer::~MatchServer() {
  _lobby->AnnounceClosing();
}

bool MatchServer::Serves(const HttpRequest& request) {
  return UrlParts::Of(request.Url).Path == LoginPath;
}

HttpResponse MatchServer::Handle(const HttpRequest& request) {
  if (!Serves(request) || request.Method != "POST") return Failure(404, "Not found");
  if (!_sessions->IsServerKey(FindHeader(request.Headers, "Authorization"))) return Failure(401, "Server key invalid");

  const Input body = Input::Parse(request.Body);
  const std::string userId = body["id"].Text();
  if (userId.empty() || userId.size() > MaxUserIdSize) return Failure(400, "The id must have 1 to 128 bytes");
  const auto vars = body["vars"].TextMembers();
  // Ids are no secret: every snapshot shows them. Only a live backend session proves that the caller is the player.
  const bool known = _accounts.FindProfile(userId).has_value();
  const auto sessionToken = vars.find(SessionTokenVar);
  const auto session = known && sessionToken != vars.end() && !sessionToken->second.empty()
                           ? _accounts.FindSession(sessionToken->second)
                           : std::nullopt;
  const bool proven = session && session->UserId == userId;
  if (!proven && (known || !_settings.Debug)) return Failure(401, "No live session of that account");
  const std::string token = _sessions->Issue(userId, vars, proven ? session->Id : "");
  return JsonResponse(200, JsonObject().Add("token", token).Add("created", !known));
}

std::optional<HttpResponse> MatchServer::RefuseSocket(const HttpRequest& request) {
  if (UrlParts::Of(request.Url).Path != SocketPath) return Failure(404, "Not found");
  if (!Admit(request)) return Failure(401, "Missing or invalid token, or its backend session has ended");
  return std::nullopt;
}

void MatchServer::AcceptSocket(const HttpRequest& request, std::unique_ptr<IWebSocket> socket) {
  auto claims = Admit(request);
  if (!claims) return;
  const bool known = !claims->BackendSession.empty();
  if (known) MakeRoomForSocketOf(claims->UserId);
  const auto connection = _connections.emplace_back(std::make_shared<Connection>(
      std::move(claims->UserId), known, std::move(claims->BackendSession), request.Peer, std::move(socket)));
  const std::weak_ptr weak = connection;
  connection->Listen([this, weak](const std::string& text) { Receive(weak.lock(), text); },
                     [this, weak] { Forget(weak.lock()); });
}

ITablesBackDoor& MatchServer::BackDoor() {
  return *_lobby;
}

std::optional<TokenClaims> MatchServer::Admit(const HttpRequest& socketRequest) const {
  auto claims = _sessions->Read(UrlParts::Of(socketRequest.Url).Parameter("token").value_or(""));
  if (!claims) return std::nullopt;
  // Only an id that the backend does not know logs in without a session, and only on a sandbox for testers.
  const bool admitted = claims->BackendSession.empty() ? _settings.Debug && !_accounts.FindProfile(claims->UserId)
                                                       : _accounts.IsSessionLive(claims->BackendSession);
  return admitted ? claims : std::nullopt;
}

bool MatchServer::IsLive(const Connection& connection) const {
  return connection.BackendSession().empty() || _accounts.IsSessionLive(connection.BackendSession());
}

void MatchServer::Receive(const std::shared_ptr<Connection>& from, const std::string& text) {
  const Input envelope = Input::Parse(text);
  const auto answer = [&](std::string_view key, const JsonObject& body) {
    from->SendEnvelope(JsonObject().Add("cid", envelope["cid"].Text()).Add(key, body));
  };
  // A session can also end by its age, which nobody announces.
  if (!IsLive(*from)) {
    if (envelope["cid"]) answer("error", ErrorBody(SessionEnded));
    return Close(from);
  }
  try {
    Dispatch(*_lobby, from, envelope, answer);
  } catch (const Refusal& refusal) {
    answer("error", ErrorBody(refusal.what()));
  }
}

void MatchServer::CloseEndedSessions() {
  for (const auto& connection : std::vector(_connections)) {
    if (!IsLive(*connection)) Close(connection);
  }
}

/// Each socket holds a file, so one player cannot open them without end: the oldest gives way, as to a new device.
void MatchServer::MakeRoomForSocketOf(const std::string& userId) {
  std::vector<std::shared_ptr<Connection>> own;
  std::ranges::copy_if(_connections, std::back_inserter(own), [&](const auto& connection) {
    return connection->HasAccount() && connection->UserId() == userId;
  });
  for (std::size_t oldest = 0; oldest + MaxSocketsPerAccount <= own.size(); ++oldest) Close(own[oldest]);
}

/// The seat waits for the player as for one whose connection has dropped.
void MatchServer::Close(const std::shared_ptr<Connection>& connection) {
  connection->Close();
  Forget(connection);
}

void MatchServer::Forget(const std::shared_ptr<Connection>& connection) {
  if (!connection || std::erase(_connections, connection) == 0) return;
  _lobby->Drop(*connection);
}

}  // namespace vorlix::sandbox
