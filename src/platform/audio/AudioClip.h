// A sound, decoded and ready to play.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Time.h"

namespace vorlix {

struct AudioClip {
  std::string Name;
  int SampleRate = 44100;
  /// One channel.
  std::vector<std::int16_t> Samples;

  Seconds Length() const { return Seconds{static_cast<double>(Samples.size()) / SampleRate}; }

  /// Reads a WAV file of 16-bit mono PCM; null for anything else.
  static std::shared_ptr<const AudioClip> FromWav(std::string name, std::string_view bytes);
  std::string ToWav() const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace vorlix
