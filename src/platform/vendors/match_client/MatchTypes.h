// The records that the match client takes and hands over.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/runtime/Time.h"

namespace vorlix {

struct MatchSession {
  std::string Token;
  UtcTime ExpiresAt;

  bool HasExpired(UtcTime at) const { return at > ExpiresAt; }
};

/// A match that has been joined.
struct JoinedMatchInfo {
  std::string Id;
};

/// One message of a match, in either direction.
struct MatchState {
  std::string MatchId;
  std::int64_t OpCode = 0;
  std::string State;
};

class MatchError : public std::runtime_error {
public:
  explicit MatchError(const std::string& message, int status = 0) : std::runtime_error(message), _status(status) {}
  /// The server's own answer to a request, in its words, as opposed to a connection that failed.
  static MatchError Answered(const std::string& message) {
    MatchError error(message);
    error._answered = true;
    return error;
  }

  /// The HTTP status with which a login or a socket was refused; 0 for any other error.
  int Status() const { return _status; }
  /// Whether the server answered the request with this error, which the socket survives.
  bool IsAnswer() const { return _answered; }

private:
  int _status;
  bool _answered = false;
};

/// A result, or the error that came in its place.
template <class T>
struct AsyncResult {
  AsyncResult(T result) : Result(std::move(result)) {}
  AsyncResult(MatchError error) : Error(std::move(error)) {}

  bool Succeed() const { return !Error; }

  T Result{};
  std::optional<MatchError> Error;
};

}  // namespace vorlix
