// The vibration switch, stored in the preferences as 1 or 0. It starts out on.
#pragma once

#include "ostrel/audio_manager/IVibrationManagerService.h"
#include "platform/device/IDevice.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

class VibrationManagerService final : public IVibrationManagerService {
public:
  VibrationManagerService(std::string preferenceKey, Preferences& preferences, IDevice& device);

  bool IsEnabled() const override { return _isEnabled; }
  void SetEnabled(bool enabled) override;
  void Vibrate() override;

private:
  std::string _preferenceKey;
  Preferences& _preferences;
  IDevice& _device;
  bool _isEnabled = false;
};

}  // namespace vorlix
