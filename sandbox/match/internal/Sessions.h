// Who may log in, and the signed tokens that prove it afterwards.
#pragma once

#include <map>
#include <optional>

#include "platform/runtime/Clock.h"
#include "sandbox/match/MatchSettings.h"

namespace vorlix::sandbox::match {

/// What a token proves.
struct TokenClaims {
  std::string UserId;
  /// The `BackendSession::Id` that the login proved; empty for a tester's id that the backend does not know.
  std::string BackendSession;
};

class Sessions {
public:
  Sessions(const MatchSettings& settings, const IClock& clock) : _settings(settings), _clock(clock) {}

  bool IsServerKey(std::string_view authorizationHeader) const;
  /// The login's variables go into the claim "vrs", for whoever checks the token later, but for the backend session's
  /// token: whoever sees the socket's address sees the claims. Its session's id takes its place.
  std::string Issue(const std::string& userId, std::map<std::string, std::string> vars,
                    const std::string& backendSession) const;
  /// Nothing for a token that is forged or has expired.
  std::optional<TokenClaims> Read(std::string_view token) const;

private:
  std::string Sign(std::string_view encodedClaims) const;

  const MatchSettings& _settings;
  const IClock& _clock;
};

}  // namespace vorlix::sandbox::match
