/*
 * Checks and completes the endpoint once, when the client is built, and picks the secret for a
 * signature from the request's mode and the master switch.
 */
#include "dorrix/core/DorrixClient.h"

#include <fmt/format.h>

#include "platform/net/Http.h"

namespace vorlix::dorrix {

DorrixClient::DorrixClient(DorrixEnvironment environment, DorrixOptions options)
    : _environment(std::move(environment)), _options(std::move(options)) {
  const UrlParts url = UrlParts::Of(_environment.endPoint);
  if (url.Scheme.empty() || url.Authority.empty()) {
    throw std::invalid_argument(fmt::format("The backend's endPoint \"{}\" is not an absolute address", EndPoint()));
  }
  if (url.Path.empty()) _environment.endPoint.insert(url.Authority.end() - EndPoint().data(), "/");
}

const std::string& DorrixClient::Secret(SigningMode mode) const {
  if (_operateAsMaster && _environment.masterSecret.empty()) throw NotSupportedError("Master secret key not set");
  if (_operateAsMaster || mode == SigningMode::Master) return _environment.masterSecret;
  return mode == SigningMode::User ? _environment.userSecret : _environment.appSecret;
}

}  // namespace vorlix::dorrix
