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
      _lobby(std::make_unique<Lobby>(_settings, loop, accounts)) {}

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
  const bool proven = known && sessionToken != vars.end() && !sessionToken->second.empty() &&
                      _accounts.OwnerOfSession(sessionToken->second) == userId;
  if (!proven && (known || !_settings.Debug)) return Failure(401, "No live session of that account");
  return JsonResponse(200, JsonObject().Add("token", _sessions->Issue(userId, vars)).Add("created", !known));
}

std::optional<HttpResponse> MatchServer::RefuseSocket(const HttpRequest& request) {
  if (UrlParts::Of(request.Url).Path != SocketPath) return Failure(404, "Not found");
  if (!UserOf(request)) return Failure(401, "Missing or invalid token");
  return std::nullopt;
}

void MatchServer::AcceptSocket(const HttpRequest& request, std::unique_ptr<IWebSocket> socket) {
  const auto userId = UserOf(request);
  if (!userId) return;
  const bool known = _accounts.FindProfile(*userId).has_value();
  if (!known && !_settings.Debug) return;

  const auto connection = _connections.emplace_back(std::make_shared<Connection>(*userId, known, std::move(socket)));
  const std::weak_ptr weak = connection;
  connection->Listen([this, weak](const std::string& text) { Receive(weak.lock(), text); },
                     [this, weak] { Forget(weak.lock()); });
}

ITablesBackDoor& MatchServer::BackDoor() {
  return *_lobby;
}

std::optional<std::string> MatchServer::UserOf(const HttpRequest& socketRequest) const {
  return _sessions->UserOf(UrlParts::Of(socketRequest.Url).Parameter("token").value_or(""));
}

void MatchServer::Receive(const std::shared_ptr<Connection>& from, const std::string& text) {
  const Input envelope = Input::Parse(text);
  const auto answer = [&](std::string_view key, const JsonObject& body) {
    from->SendEnvelope(JsonObject().Add("cid", envelope["cid"].Text()).Add(key, body));
  };
  try {
    Dispatch(*_lobby, from, envelope, answer);
  } catch (const Refusal& refusal) {
    answer("error", ErrorBody(refusal.what()));
  }
}

void MatchServer::Forget(const std::shared_ptr<Connection>& connection) {
  std::erase(_connections, connection);
  _lobby->Drop(*connection);
}

}  // namespace vorlix::sandbox
