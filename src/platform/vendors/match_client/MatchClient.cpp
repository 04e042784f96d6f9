/*
 * Logs in to the match server over HTTP and opens web sockets with the session that the login
 * gave. Both URLs are built from _address at the time of the call, so a new address affects only
 * later logins and sockets. The client keeps no session: the caller receives it and passes it to
 * OpenSocket.
 */
#include "platform/vendors/match_client/MatchClient.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

/// Beyond this a date no longer fits the clock's range.
constexpr std::int64_t LatestExpiry = 253'402'300'799;

/// The expiry is read without checking the signature, which is the server's business.
AsyncResult<MatchSession> ReadSession(const HttpResponse& response) {
  if (!response.Succeeded()) return MatchError(response.Error, response.Status);
  try {
    const std::string token = Json::parse(response.Body).at("token");
    // The claims are the second of the token's dot-separated parts, as encoded JSON: of "a.b.c" it
    // is b. A missing part, a failed decoding or an absent claim throws, and the catch turns each
    // into the same error.
    const Json claims = Json::parse(crypto::FromBase64(text::Split(token, '.').at(1)).value());
    // Clamped while still a double, because casting one outside the integer's range is undefined.
    // An expiry of -5 becomes 0.
    const auto expiry = std::clamp<double>(claims.at("exp"), 0, LatestExpiry);
    return MatchSession{token, UtcTime{std::chrono::seconds{static_cast<std::int64_t>(expiry)}}};
  } catch (const std::exception&) {
    return MatchError("The login's answer holds no session");
  }
}

}  // namespace

MatchClient::MatchClient(MatchServerAddress address, Seconds requestTimeout, IHttpClient& http,
                         IWebSocketClient& sockets, FrameLoop& loop)
    : _address(std::move(address)), _requestTimeout(requestTimeout), _http(http), _sockets(sockets), _loop(loop) {}

Subscription MatchClient::AuthenticateCustom(const std::string& id, const Vars& vars,
                                             Callback<AsyncResult<MatchSession>> done) {
  Json body{{"id", id}};
  if (!vars.empty()) body["vars"] = vars;
  // Basic authorization joins a user name and a password with a colon. The server key stands as
  // the name and the password is left out, so the colon must stay.
  HttpRequest request{.Method = "POST",
                      .Url = fmt::format("{}://{}:{}/v2/account/authenticate/custom?create=true", _address.scheme,
                                         _address.host, _address.port),
                      .Headers = {{"Authorization", "Basic " + crypto::ToBase64(_address.serverKey + ":")},
                                  {"Content-Type", "application/json"}},
                      .Body = body.dump(),
                      .Timeout = _requestTimeout};
  return _http.Send(std::move(request),
                    [done = std::move(done)](const HttpResponse& response) { done(ReadSession(response)); });
}

std::unique_ptr<MatchSocket> MatchClient::OpenSocket(const MatchSession& session, const MatchSocket::Limits& limits) {
  // The socket is encrypted exactly when the scheme is https. The token is percent-encoded because
  // a character such as & or + would otherwise change the meaning of the query.
  const std::string url = fmt::format("{}://{}:{}/ws?token={}&format=json", _address.scheme == "https" ? "wss" : "ws",
                                      _address.host, _address.port, text::PercentEncode(session.Token));
  return std::make_unique<MatchSocket>(_sockets.Connect(url), limits, _loop);
}

}  // namespace vorlix
