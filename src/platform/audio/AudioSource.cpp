/*
 * Keeps its own clock for each playback and passes changed settings on to the voice at the end of
 * every frame. `Begin` starts both the main clip and the one-shots, and `Advance` then moves them
 * on until they are over.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace vorlix {

AudioSource::AudioSource(FrameLoop& loop, Application& application, IAudioOutput& output)
    : _loop(loop), _application(application), _output(output) {
  _frames = loop.On(Phase::EndOfFrame, [this] {
    if (_main && !Advance(*_main, Loop)) _main.reset();
    std::erase_if(_oneShots, [this](Playback& oneShot) { return !Advance(oneShot, /*loop=*/false); });
  });
}

void AudioSource::Play(Seconds from) {
  _main.reset();
  // Cleared before `Begin`, which reads it through `SettingsFor`; otherwise the new voice would
  // start paused.
  _paused = false;
  if (Clip) _main = Begin(Clip, from, 1, Loop);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  // Sounds that happen while nobody listens must not all burst out on return.
  if (clip && !_application.IsPaused()) _oneShots.push_back(Begin(std::move(clip), {}, volumeScale, /*loop=*/false));
}

void AudioSource::Stop() {
  _main.reset();
  _oneShots.clear();
}

AudioSource::Playback AudioSource::Begin(AudioClipPtr clip, Seconds from, float volumeScale, bool loop) {
  const VoiceSettings settings = SettingsFor(volumeScale, loop);
  auto voice = _output.Play(clip, from, settings);
  return {std::move(clip), from, volumeScale, settings, std::move(voice)};
}

VoiceSettings AudioSource::SettingsFor(float volumeScale, bool loop) const {
  return {.Gain = Mute ? 0 : std::clamp(Volume, 0.0f, 1.0f) * volumeScale * (OutputGroup ? OutputGroup->Gain() : 1),
          .Pitch = std::max(Pitch, 0.01f),
          .Pan = Pan,
          .Loop = loop,
          .Paused = _paused || _application.IsPaused()};
}

bool AudioSource::Advance(Playback& playback, bool loop) const {
  // Judged before this frame's time is added, so that the device has always finished first.
  const Seconds length = playback.clip->Length();
  if (playback.position >= length) {
    // An empty clip ends even when looping, as `fmod` by zero would give no valid position.
    // Otherwise 2.3 s into a 1 s clip becomes 0.3 s.
    if (!loop || length <= 0s) return false;
    playback.position = Seconds{std::fmod(playback.position.count(), length.count())};
  }
  const VoiceSettings settings = SettingsFor(playback.volumeScale, loop);
  if (!settings.Paused) playback.position += _loop.UnscaledDeltaTime() * settings.Pitch;
  // The new settings are stored even without a voice, and a voice hears of them only when they
  // differ.
  if (std::exchange(playback.applied, settings) != settings && playback.voice) playback.voice->Apply(settings);
  return true;
}

}  // namespace vorlix
