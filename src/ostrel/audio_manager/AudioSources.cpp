/*
 * Owns the audio sources it hands out until they are removed.
 */
#include "ostrel/audio_manager/AudioSources.h"

namespace vorlix {

AudioSource& AudioSources::GetIndependentAudioSource(const AudioMixerGroup* channel) {
  // The list stores pointers, so references handed out stay valid when it grows.
  AudioSource& source = *_activeAudioSources.emplace_back(_createAudioSource());
  source.OutputGroup = channel ? channel : _defaultChannel;
  return source;
}

void AudioSources::RemoveAudioSource(AudioSource& audioSource) {
  // Compares addresses; a source not in the list changes nothing.
  std::erase_if(_activeAudioSources, [&](const auto& active) { return active.get() == &audioSource; });
}

}  // namespace vorlix
