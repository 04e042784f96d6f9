// Where sound leaves the game.
#pragma once

#include "platform/audio/AudioClip.h"

namespace vorlix {

struct VoiceSettings {
  float Gain = 1;
  float Pitch = 1;
  /// From -1 (left) to 1 (right).
  float Pan = 0;
  bool Loop = false;
  bool Paused = false;

  bool operator==(const VoiceSettings&) const = default;
};

/// One clip being sounded; destroying it ends the sound.
class IVoice {
public:
  virtual ~IVoice() = default;
  virtual void Apply(const VoiceSettings& settings) = 0;
};

class IAudioOutput {
public:
  virtual ~IAudioOutput() = default;

  /// Null when the clip cannot be sounded, which is silence and no error.
  virtual std::unique_ptr<IVoice> Play(const AudioClipPtr& clip, Seconds from, const VoiceSettings& settings) = 0;
};

/// The system's default sound device, or silence when there is none. It must outlive its voices.
std::unique_ptr<IAudioOutput> OpenAudioDevice();

}  // namespace vorlix
