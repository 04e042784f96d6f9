// Plays one clip at a time, and any number of one-shots beside it.
#pragma once

#include <optional>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/runtime/Application.h"

namespace vorlix {

/// Playback is timed by the frame loop, so it behaves the same without a sound device. It rests while the app is
/// paused. Changes to the public members are heard at the end of the frame.
class AudioSource {
public:
  AudioSource(FrameLoop& loop, Application& application, IAudioOutput& output);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  AudioClipPtr Clip;
  const AudioMixerGroup* OutputGroup = nullptr;
  float Volume = 1;
  float Pitch = 1;
  /// From -1 (left) to 1 (right).
  float Pan = 0;
  bool Loop = false;
  bool Mute = false;

  /// Plays `Clip` in place of the one playing. Without a clip it only stops that.
  void Play(Seconds from = {});
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
  /// Ends the one-shots too.
  void Stop();
  void SetPaused(bool paused) { _paused = paused; }

  bool IsPlaying() const { return !_paused && (_main || !_oneShots.empty()); }
  /// How far into `Clip` playback is.
  Seconds Time() const { return _main ? _main->position : Seconds{}; }

private:
  struct Playback {
    AudioClipPtr clip;
    Seconds position;
    float volumeScale;
    VoiceSettings applied;
    std::unique_ptr<IVoice> voice;
  };

  Playback Begin(AudioClipPtr clip, Seconds from, float volumeScale, bool loop);
  VoiceSettings SettingsFor(float volumeScale, bool loop) const;
  /// False once the playback is over.
  bool Advance(Playback& playback, bool loop) const;

  FrameLoop& _loop;
  Application& _application;
  IAudioOutput& _output;
  std::optional<Playback> _main;
  std::vector<Playback> _oneShots;
  bool _paused = false;
  Subscription _frames;
};

}  // namespace vorlix
