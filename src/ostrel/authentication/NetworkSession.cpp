#include "ostrel/authentication/NetworkSession.h"

#include <stdexcept>

namespace vorlix {

const NetworkSession NetworkSession::InvalidSession;

NetworkSession::NetworkSession(NetworkUser loggedinUser, std::string sessionToken)
    : _user(std::move(loggedinUser)), _sessionToken(std::move(sessionToken)) {
  if (_sessionToken.empty()) throw std::invalid_argument("Session Token is null or empty (sessionToken)");
}

}  // namespace vorlix
