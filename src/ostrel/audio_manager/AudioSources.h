// Hands out audio sources, each routed to a group of the mixer.
#pragma once

#include "ostrel/audio_manager/IAudioManagerService.h"
#include "platform/audio/AudioSource.h"

namespace vorlix {

struct AudioSourceCreationMethod : std::function<std::unique_ptr<AudioSource>()> {};

class IAudioSources {
public:
  virtual ~IAudioSources() = default;

  /// A new source on that channel, or on the default one. It lives until it is removed.
  virtual AudioSource& GetIndependentAudioSource(const AudioMixerGroup* channel = nullptr) = 0;
  /// Silences and destroys it.
  virtual void RemoveAudioSource(AudioSource& audioSource) = 0;
};

class AudioSources : public IAudioSources {
public:
  AudioSources(std::string_view defaultGroupName, AudioSourceCreationMethod& createAudioSource,
               IAudioManagerService& service)
      : _createAudioSource(createAudioSource), _defaultChannel(service.GetAudioMixerGroup(defaultGroupName)) {}

  AudioSource& GetIndependentAudioSource(const AudioMixerGroup* channel = nullptr) override;
  void RemoveAudioSource(AudioSource& audioSource) override;

private:
  AudioSourceCreationMethod _createAudioSource;
  const AudioMixerGroup* _defaultChannel;
  std::vector<std::unique_ptr<AudioSource>> _activeAudioSources;
};

}  // namespace vorlix
