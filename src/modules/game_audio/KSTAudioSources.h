// The game's shared audio sources: one for the main music, one for sound effects.
#pragma once

#include "ostrel/audio_manager/AudioSources.h"

namespace vorlix {

/// The mixer's groups.
namespace AudioChannels {
inline constexpr char SFXAudioGroup[] = "FX";
inline constexpr char MusicAudioGroup[] = "Music";
}  // namespace AudioChannels

class KSTAudioSources final : public AudioSources {
public:
  KSTAudioSources(AudioSourceCreationMethod& createAudioSource, IAudioManagerService& service)
      : AudioSources(AudioChannels::SFXAudioGroup, createAudioSource, service),
        Music(GetIndependentAudioSource(service.GetAudioMixerGroup(AudioChannels::MusicAudioGroup))),
        OneShotEffects(GetIndependentAudioSource()) {}

  AudioSource& Music;
  AudioSource& OneShotEffects;

  void PlaySfxOneShot(AudioClipPtr sound) { OneShotEffects.PlayOneShot(std::move(sound)); }
  /// It lives until it is given to `RemoveAudioSource`.
  AudioSource& GetNewAudioSourceFromSfxChannel() { return GetIndependentAudioSource(); }
};

}  // namespace vorlix
