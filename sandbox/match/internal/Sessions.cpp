#include "sandbox/match/internal/Sessions.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "sandbox/match/internal/Input.h"

namespace vorlix::sandbox::match {

bool Sessions::IsServerKey(std::string_view authorizationHeader) const {
  return crypto::EqualsInConstantTime(authorizationHeader, "Basic " + crypto::ToBase64(_settings.ServerKey + ":"));
}

namespace {

/// The login's variable that carries the player's backend session, and the claim's that names it in its place.
constexpr const char* SessionTokenVar = "session_token";
constexpr const char* SessionIdVar = "session_id";

}  // namespace

std::string Sessions::Issue(const std::string& userId, std::map<std::string, std::string> vars,
                            const std::string& backendSession) const {
  vars.erase(SessionTokenVar);
  vars.erase(SessionIdVar);
  if (!backendSession.empty()) vars.emplace(SessionIdVar, backendSession);
  const auto expiry = ToUnixSeconds(_clock.UtcNow()) + static_cast<std::int64_t>(_settings.SessionLength.count());
  // The names of the variables are the client's, so they are escaped as any text is.
  const nlohmann::json claims{{"uid", userId}, {"usn", userId}, {"exp", expiry}, {"vrs", vars}};
  return Sign(crypto::ToBase64Url(claims.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

std::optional<TokenClaims> Sessions::Read(std::string_view token) const {
  const auto pieces = text::Split(token, '.');
  if (pieces.size() != 3 || !crypto::EqualsInConstantTime(token, Sign(pieces[1]))) return std::nullopt;
  const Input claims = Input::Parse(crypto::FromBase64(pieces[1]).value_or(""));
  if (claims["exp"].Integer().value_or(0) <= ToUnixSeconds(_clock.UtcNow())) return std::nullopt;
  return TokenClaims{.UserId = claims["uid"].Text(), .BackendSession = claims["vrs"][SessionIdVar].Text()};
}

/// The whole token. Its header is always ours, so a client cannot name another algorithm.
std::string Sessions::Sign(std::string_view encodedClaims) const {
  const std::string content = crypto::ToBase64Url(R"({"alg":"HS256","typ":"JWT"})").append(".").append(encodedClaims);
  return content + "." + crypto::ToBase64Url(crypto::HmacSha256(_settings.TokenSecret, content));
}

}  // namespace vorlix::sandbox::match
