/*
 * Plays the match server for the connection tests and wires the poker module to it. Handle answers
 * logins over HTTP, AcceptSocket takes the socket, and Receive answers the envelopes that come
 * through it as the server's public fields dictate. Push and the answers use the latest socket, so
 * a test has to connect before it pushes.
 */
#include "modules/poker/tests/ConnectionFixture.h"

#include <fmt/format.h>

#include "modules/poker/PokerMatchInstaller.h"
#include "platform/crypto/Crypto.h"

namespace vorlix {

HttpResponse ScriptedMatchServer::Handle(const HttpRequest& request) {
  const Json body = Json::parse(request.Body);
  // Noted before the login can be refused, so failed attempts count too and a test can measure the
  // time between them.
  logins.emplace_back(body.at("id"), _clock.RealTime());
  proofs.push_back(body.value("vars", Json::object()).value("session_token", ""));
  if (loginsFail) return {.Status = 503};
  // Of the token's three parts only the middle one carries data: the expiry in Unix seconds, by
  // the test's clock.
  const Json claims{{"exp", ToUnixSeconds(_clock.UtcNow() + sessionLength)}};
  return {.Status = 200, .Body = Json{{"token", "head." + crypto::ToBase64Url(claims.dump()) + ".signature"}}.dump()};
}

void ScriptedMatchServer::AcceptSocket(const HttpRequest&, std::unique_ptr<IWebSocket> socket) {
  ++socketsOpened;
  _socket = std::move(socket);
  _receiving = _socket->Received.Subscribe([this](const std::string& text) { Receive(Json::parse(text)); });
}

void ScriptedMatchServer::Push(std::int64_t opCode, const std::string& state) {
  _socket->Send(Json{{"match_data", {{"op_code", opCode}, {"data", crypto::ToBase64Url(state)}}}}.dump());
}

void ScriptedMatchServer::Receive(const Json& envelope) {
  // Repeats the request's cid, which ties the answer to its call; an envelope without one makes
  // `at` throw.
  const auto answer = [&](const char* key, const Json& body) {
    _socket->Send(Json{{"cid", envelope.at("cid")}, {key, body}}.dump());
  };
  if (const Json rpc = envelope.value("rpc", Json()); !rpc.is_null()) {
    heard.push_back(fmt::format("rpc {} {}", rpc.value("id", ""), rpc.value("payload", "")));
    rpcRefusal ? answer("error", {{"code", 3}, {"message", *rpcRefusal}}) : answer("rpc", {{"payload", rpcAnswer}});
  } else if (const Json join = envelope.value("match_join", Json()); !join.is_null()) {
    heard.push_back(fmt::format("join {} {}", join.value("match_id", ""), join.value("metadata", Json()).dump()));
    joinsFail ? answer("error", {{"message", "Full"}}) : answer("match", join);
    Call(afterJoin);
  } else if (const Json data = envelope.value("match_data_send", Json()); !data.is_null()) {
    // The op code is read as text here, though Push sends it as a number; value would throw on a
    // number.
    heard.push_back(fmt::format("{} {}", data.value("op_code", ""), *crypto::FromBase64(data.value("data", ""))));
  } else if (answersPings) {
    // Whatever is none of the kinds above counts as a ping.
    answer("pong", Json::object());
  }
}

ConnectionFixture::ConnectionFixture() {
  user.SetId("u1");
  featureConfig.Update({{"poker.heartbeat.enabled", false}});
  _watching += network.Listen("127.0.0.1:7350", server);
  _watching += loop.On(Phase::Update, [this] { nakama.Tick(); });
}

// Runs from the initializer of `nakama`, before the constructor's body, so it may touch only
// members declared ahead of that one. The bound instances also outlive the container, being
// declared before it.
Container& ConnectionFixture::Install() {
  container.BindInstance(user).As<IUser>();
  container.BindInstance(login).As<IAuthenticationService>();
  container.Bind<UserModel>().As<IUserModel>();
  container.BindInstance(app);
  container.BindInstance(balances).As<IBalanceService>();
  container.BindInstance(timeMachine).As<IMatchRecorder>();
  container.BindInstance(featureConfig).As<IFeatureConfigModel>();
  container.BindInstance(signals);
  PokerMatchInstaller().InstallBindings(container);
  return container;
}

}  // namespace vorlix
