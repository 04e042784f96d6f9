/*
 * Implements the accounts in memory and the client that the match server's tests talk through. A
 * client logs in over HTTP, hands the server a socket that leads straight back to it, and files
 * whatever the server sends: match messages by op code, anything else as the answer to a request.
 * All of this happens within the call, so a test can read the outcome right after sending. Chips
 * move between a user's balance and the open stakes, which together make up what the user is
 * worth.
 */
#include "sandbox/match/tests/MatchServerFixture.h"

#include "platform/crypto/Crypto.h"

namespace vorlix::sandbox {
namespace {

/// A text member of an envelope, found without the cost of parsing it.
std::string_view Member(std::string_view envelope, const std::string& key) {
  // The 4 counts the three quotes and the colon around the key. The member must be present and its
  // value free of quotes, as op codes and Base64 are.
  const std::size_t start = envelope.find('"' + key + "\":\"") + key.size() + 4;
  return envelope.substr(start, envelope.find('"', start) - start);
}

}  // namespace

std::optional<PlayerProfile> MemoryAccounts::FindProfile(const std::string& userId) {
  // An entry among the balances is what makes an account, even one of zero chips.
  if (!balances.contains(userId)) return std::nullopt;
  return PlayerProfile{.UserId = userId, .Nickname = userId};
}

std::optional<BackendSession> MemoryAccounts::FindSession(const std::string& sessionToken) {
  const auto session = sessions.find(sessionToken);
  return session == sessions.end() ? std::nullopt
                                   : std::optional(BackendSession{session->second, IdOf(session->first)});
}

bool MemoryAccounts::IsSessionLive(const std::string& sessionId) {
  return std::ranges::any_of(sessions, [&](const auto& session) { return IdOf(session.first) == sessionId; });
}

void MemoryAccounts::LogOut(const std::string& sessionToken) {
  // Erased before the event is raised, so that a listener who asks IsSessionLive already hears no.
  sessions.erase(sessionToken);
  SessionsEnded.Raise();
}

std::string MemoryAccounts::IdOf(const std::string& sessionToken) {
  return crypto::ToHex(crypto::Sha256(sessionToken));
}

bool MemoryAccounts::BuyIn(const std::string& userId, const Stake& stake) {
  if (balances.at(userId) < stake.Chips) return false;
  balances[userId] -= stake.Chips;
  // A further buy-in on the same stake adds to it: 10,000 and then 50 make 10,050. A refused one
  // has changed nothing.
  _stakes[stake.Id] = {userId, _stakes[stake.Id].second + stake.Chips};
  return true;
}

void MemoryAccounts::RecordHand(const std::vector<Stake>& sizes, const std::vector<PlayedHand>& players) {
  // Replaces the recorded size instead of adding to it; a stake that is not open throws.
  for (const Stake& stake : sizes) _stakes.at(stake.Id).second = stake.Chips;
  for (const PlayedHand& hand : players) lastHands[hand.UserId] = hand;
}

void MemoryAccounts::CashOut(const Stake& stake) {
  // Extracting closes the stake, so cashing it out a second time pays nothing. The amount paid is
  // the caller's, not the recorded one.
  if (const auto open = _stakes.extract(stake.Id)) balances[open.mapped().first] += stake.Chips;
}

std::int64_t MemoryAccounts::Worth(const std::string& userId) const {
  std::int64_t worth = balances.at(userId);
  for (const auto& [id, stake] : _stakes) worth += stake.first == userId ? stake.second : 0;
  return worth;
}

// Owned by the server, while the client keeps a bare pointer that lasts as long as the socket. The
// client therefore counts as disconnected once the server destroys the socket, not when it calls
// Close.
class WireClient::Socket final : public IWebSocket {
public:
  explicit Socket(WireClient& client) : _client(client) { client._socket = this; }
  ~Socket() override { _client._socket = nullptr; }

  bool IsOpen() const override { return true; }
  bool Send(std::string_view text) override {
    _client.Hear(text);
    return true;
  }
  void Close() override {}

private:
  WireClient& _client;
};

WireClient::WireClient(IServer& server, std::string userId, std::string sessionToken, std::string machine)
    : UserId(std::move(userId)), SessionToken(std::move(sessionToken)), Machine(std::move(machine)), _server(server) {
  Connect();
}

HttpResponse WireClient::LogIn(IServer& server, const std::string& userId, const Json& vars, const std::string& key) {
  Json body{{"id", userId}};
  if (!vars.is_null()) body["vars"] = vars;
  // Basic authentication takes a name and a password joined by a colon; the key is the name, and
  // the password is left out.
  return server.Handle({.Method = "POST",
                        .Url = "/v2/account/authenticate/custom?create=true",
                        .Headers = {{"Authorization", "Basic " + crypto::ToBase64(key + ":")}},
                        .Body = body.dump()});
}

void WireClient::Connect() {
  const Json vars = SessionToken.empty() ? Json() : Json{{"session_token", SessionToken}};
  // Every connection logs in anew. A refused login has no token, and at() then throws.
  const std::string token = Json::parse(LogIn(_server, UserId, vars).Body).at("token");
  _server.AcceptSocket({.Url = "/ws?token=" + token, .Peer = Machine}, std::make_unique<Socket>(*this));
}

void WireClient::Drop() {
  // The client must be connected, as there is no socket to raise the event on otherwise.
  _socket->Closed.Raise("Connection lost");
}

void WireClient::SendText(const std::string& text) {
  _socket->Received.Raise(text);
}

Json WireClient::Request(const std::string& key, const Json& body) {
  SendText(Json{{"cid", "1"}, {key, body}}.dump());
  // The answer has arrived during SendText. Taking it out keeps it from passing for the answer to
  // a later request.
  const std::string answer = std::exchange(_answer, {});
  return answer.empty() ? Json() : Json::parse(answer);
}

Json WireClient::Rpc(const std::string& id, const Json& payload) {
  // The payload travels as JSON text inside JSON, so it is dumped and parsed separately from its
  // envelope.
  const Json answer = Request("rpc", {{"id", id}, {"payload", payload.dump()}});
  return answer.contains("error") ? answer : Json::parse(answer["rpc"]["payload"].get<std::string>());
}

bool WireClient::Join(const std::string& lastBroadcastId) {
  const Json join{{"match_id", MatchId}, {"metadata", {{"last_broadcast_id", lastBroadcastId}}}};
  return Request("match_join", join).contains("match");
}

bool WireClient::Play(const std::string& configId, const Json& debug) {
  const Json offer = Rpc(configId.starts_with("sng") ? "play_tournament" : "play_poker",
                         {{"table_config_id", configId}, {"debug", debug}});
  // Kept even if the offer is not valid, so that a second device can still join the match in which
  // its player sits.
  MatchId = offer.value("match_id", "");
  return offer.value("valid", false) && Join();
}

void WireClient::Send(int op, const Json& payload) {
  SendText(R"({"match_data_send":{"match_id":")" + MatchId + R"(","op_code":)" + std::to_string(op) + R"(,"data":")" +
           crypto::ToBase64(payload.dump()) + "\"}}");
}

Json WireClient::Last(int op) const {
  return Json::parse(_latest.at(op));
}

std::vector<int> WireClient::TakeOps() {
  return std::exchange(_ops, {});
}

void WireClient::Hear(std::string_view text) {
  if (!text.starts_with(R"({"match_data")")) {
    _answer = text;
    return;
  }
  const Message message{std::stoi(std::string(Member(text, "op_code"))),
                        crypto::FromBase64(Member(text, "data")).value()};
  _latest[message.Op] = message.Payload;
  if (message.Op != 1000) _ops.push_back(message.Op);
  // Raised last, so that a listener can already read this message through Last.
  Heard.Raise(message);
}

void MatchServerFixture::Restart() {
  // Destroys the old server before building the new one; accounts and clients are left as they
  // are.
  server.emplace(serverSettings, loop, accounts);
}

WireClient& MatchServerFixture::Person(const std::string& userId, std::int64_t balance, const std::string& machine) {
  // Leaves an existing balance alone, so a second device of the same user does not refill the
  // account.
  accounts.balances.emplace(userId, balance);
  const std::string session = "session of " + userId;
  accounts.sessions[session] = userId;
  // A deque keeps references to its elements valid when it grows at the end, so tests may hold on
  // to earlier clients.
  return clients.emplace_back(*server, userId, session, machine);
}

}  // namespace vorlix::sandbox
