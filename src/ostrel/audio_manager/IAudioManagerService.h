// The player's volumes, one for each group of the mixer, kept between runs.
#pragma once

#include "platform/audio/AudioMixer.h"

namespace vorlix {

/// Volumes are linear, from 0 to 1. The operations that name no group work on the master.
class IAudioManagerService {
public:
  virtual ~IAudioManagerService() = default;

  /// Restores the stored volumes.
  virtual void Initialize() = 0;
  /// Null, with an error line, when the mixer has no such group.
  virtual const AudioMixerGroup* GetAudioMixerGroup(std::string_view groupName) const = 0;

  virtual float GetVolumeNormalized() const = 0;
  virtual float GetVolumeGroupNormalized(std::string_view groupName) const = 0;
  virtual void SetVolumeNormalized(float value) = 0;
  virtual void SetVolumeGroupNormalized(float value, std::string_view groupName) = 0;

  /// Mutes or unmutes; true when the sound is on afterwards.
  virtual bool SwitchSound() = 0;
  virtual bool IsMuted() const = 0;
  /// Unmuting gives full volume, not the volume from before.
  virtual void Mute(bool value) = 0;
  virtual void MuteGroup(bool value, std::string_view groupName) = 0;
};

}  // namespace vorlix
