// The connection of one service client: its environment, its options, and which secret signs what.
#pragma once

#include <stdexcept>

#include "dorrix/core/DorrixEnvironment.h"
#include "dorrix/core/DorrixOptions.h"

namespace vorlix::dorrix {

enum class SigningMode { App = 1, User = 2, Master = 3 };

/// A request that cannot be signed. It is never sent, and never calls back.
class NotSupportedError : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

class DorrixClient {
public:
  /// Throws std::invalid_argument when the endpoint is not an absolute address.
  DorrixClient(DorrixEnvironment environment, DorrixOptions options);

  const std::string& AppId() const { return _environment.appId; }
  /// A bare scheme and host ends in "/", so that the stage becomes the first segment of the path.
  const std::string& EndPoint() const { return _environment.endPoint; }
  const std::string& Stage() const { return _environment.stage; }
  const std::string& Region() const { return _environment.region; }
  const DorrixOptions& Options() const { return _options; }

  /// While set, every request is signed with the master secret, whatever its mode.
  void SetOperateAsMaster(bool operateAsMaster) { _operateAsMaster = operateAsMaster; }
  /// May be empty, except when operating as master: that is a `NotSupportedError`.
  const std::string& Secret(SigningMode mode) const;

private:
  DorrixEnvironment _environment;
  DorrixOptions _options;
  bool _operateAsMaster = false;
};

}  // namespace vorlix::dorrix
