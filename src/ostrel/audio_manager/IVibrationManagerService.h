// The player's vibration switch, kept between runs.
#pragma once

namespace vorlix {

class IVibrationManagerService {
public:
  virtual ~IVibrationManagerService() = default;

  virtual bool IsEnabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  /// Does nothing while the switch is off.
  virtual void Vibrate() = 0;
};

}  // namespace vorlix
