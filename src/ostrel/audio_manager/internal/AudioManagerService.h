// Turns linear volumes into the mixer's decibels, and stores them in the preferences.
#pragma once

#include "ostrel/audio_manager/IAudioManagerService.h"
#include "platform/storage/Preferences.h"

namespace vorlix {

class AudioManagerService final : public IAudioManagerService {
public:
  AudioManagerService(std::string masterGroupName, std::string volumeParamSuffix, AudioMixer& mixer,
                      Preferences& preferences);

  void Initialize() override;
  const AudioMixerGroup* GetAudioMixerGroup(std::string_view groupName) const override;

  float GetVolumeNormalized() const override { return GetVolumeGroupNormalized(_masterGroupName); }
  float GetVolumeGroupNormalized(std::string_view groupName) const override;
  void SetVolumeNormalized(float value) override { SetVolumeGroupNormalized(value, _masterGroupName); }
  void SetVolumeGroupNormalized(float value, std::string_view groupName) override;

  bool SwitchSound() override;
  bool IsMuted() const override;
  void Mute(bool value) override { MuteGroup(value, _masterGroupName); }
  void MuteGroup(bool value, std::string_view groupName) override {
    SetVolumeGroupNormalized(value ? 0 : 1, groupName);
  }

private:
  /// Both the mixer's parameter and the preferences' key.
  std::string KeyOf(std::string_view groupName) const { return std::string(groupName) + _volumeParamSuffix; }
  float DecibelsOf(std::string_view groupName) const;
  std::string NoSuch(std::string_view kind, std::string_view name) const;

  std::string _masterGroupName;
  std::string _volumeParamSuffix;
  AudioMixer& _mixer;
  Preferences& _preferences;
};

}  // namespace vorlix
