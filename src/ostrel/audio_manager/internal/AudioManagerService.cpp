/*
 * Translates between the player's linear volumes and the mixer's decibels, and stores the linear
 * ones in the preferences. One key per group names both the mixer parameter and the preference, so
 * Initialize can feed stored values back through the ordinary setter. Muting has no flag of its
 * own: it is read from the master's level.
 */
#include "ostrel/audio_manager/internal/AudioManagerService.h"

#include <algorithm>
#include <cmath>

#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

struct NoAudioMixerFoundException : HandledException {
  using HandledException::HandledException;
};

namespace {

constexpr float MinVolume = -80;
constexpr float MaxVolume = 0;
constexpr float LinearDbConstant = 20;

// For example, 1 gives 0 dB, 0.1 gives -20 and 0.5 about -6. Zero and below skip the logarithm and
// give the floor of -80; values above 1 are held at 0.
float ToDecibels(float linear) {
  return linear > 0 ? std::clamp(LinearDbConstant * std::log10(linear), MinVolume, MaxVolume) : MinVolume;
}

}  // namespace

AudioManagerService::AudioManagerService(std::string masterGroupName, std::string volumeParamSuffix, AudioMixer& mixer,
                                         Preferences& preferences)
    : _masterGroupName(std::move(masterGroupName)),
      _volumeParamSuffix(std::move(volumeParamSuffix)),
      _mixer(mixer),
      _preferences(preferences) {}

void AudioManagerService::Initialize() {
  for (const AudioMixerGroup& group : _mixer.Groups()) {
    // NAN marks a missing entry, so a stored 0 is still restored as silence.
    const float stored = _preferences.GetFloat(KeyOf(group.Name()), NAN);
    if (!std::isnan(stored)) SetVolumeGroupNormalized(stored, group.Name());
  }
}

const AudioMixerGroup* AudioManagerService::GetAudioMixerGroup(std::string_view groupName) const {
  const AudioMixerGroup* const group = _mixer.FindGroup(groupName);
  if (!group) OrlundLog::LogError(NoSuch("audio mixer group", groupName));
  return group;
}

float AudioManagerService::GetVolumeGroupNormalized(std::string_view groupName) const {
  // Undoes ToDecibels, except that the floor of -80 reads back as 0.0001, not 0.
  return std::pow(10.0f, DecibelsOf(groupName) / LinearDbConstant);
}

void AudioManagerService::SetVolumeGroupNormalized(float value, std::string_view groupName) {
  const std::string key = KeyOf(groupName);
  if (!_mixer.SetFloat(key, ToDecibels(value))) {
    OrlundLog::LogError(NoSuch("exposed float", key));
    OrlundLog::LogHandledException(NoAudioMixerFoundException(NoSuch("audio mixer group", key)));
  }
  _preferences.SetFloat(key, value);
  _preferences.Save();
}

bool AudioManagerService::SwitchSound() {
  Mute(!IsMuted());
  // Asks the mixer again, so the answer is the state actually reached.
  return !IsMuted();
}

bool AudioManagerService::IsMuted() const {
  return DecibelsOf(_masterGroupName) <= MinVolume;
}

float AudioManagerService::DecibelsOf(std::string_view groupName) const {
  const std::optional<float> decibels = _mixer.GetFloat(KeyOf(groupName));
  if (!decibels) OrlundLog::LogError(NoSuch("exposed float", KeyOf(groupName)));
  // An unknown parameter reads as full volume, and so as not muted.
  return decibels.value_or(MaxVolume);
}

std::string AudioManagerService::NoSuch(std::string_view kind, std::string_view name) const {
  return fmt::format("AudioManagerService: No such {} named {} in audio mixer {}", kind, name, _mixer.Name());
}

}  // namespace vorlix
