// Keeps the screen from dimming and locking, as at a poker table.
#pragma once

namespace vorlix {

class IKeepAliveService {
public:
  virtual ~IKeepAliveService() = default;

  virtual bool KeepAlive() const = 0;
  /// Turning it off takes effect in the next frame, so off and on again leaves no gap.
  virtual void SetKeepAlive(bool keepAlive) = 0;
};

}  // namespace vorlix
