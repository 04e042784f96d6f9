#include "ostrel/audio_manager/internal/VibrationManagerService.h"

namespace vorlix {

VibrationManagerService::VibrationManagerService(std::string preferenceKey, Preferences& preferences, IDevice& device)
    : _preferenceKey(std::move(preferenceKey)), _preferences(preferences), _device(device) {
  SetEnabled(_preferences.GetInt(_preferenceKey, 1) == 1);
}

void VibrationManagerService::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  _preferences.SetInt(_preferenceKey, enabled ? 1 : 0);
  _preferences.Save();
}

void VibrationManagerService::Vibrate() {
  if (_isEnabled) _device.Vibrate();
}

}  // namespace vorlix
