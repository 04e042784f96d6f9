/*
 * Converts between WAV bytes and samples through one fixed header layout, which `For` fills in for
 * both directions. Reading accepts just the header that writing would produce, and the samples
 * follow it directly.
 */
#include "platform/audio/AudioClip.h"

#include <bit>
#include <cstring>

namespace vorlix {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

struct WavHeader {
  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t riffSize = 0;
  char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatSize = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 0;
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t bytesPerSample = 2;
  std::uint16_t bitsPerSample = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataSize = 0;

  static WavHeader For(std::uint32_t rate, std::uint32_t size) {
    // `riffSize` counts what follows it: the 44 header bytes less the first 8, plus the samples.
    return {.riffSize = size + 36, .sampleRate = rate, .bytesPerSecond = rate * 2, .dataSize = size};
  }
  bool operator==(const WavHeader&) const = default;
};

}  // namespace

AudioClipPtr AudioClip::FromWav(std::string name, std::string_view bytes) {
  WavHeader header;
  if (bytes.size() < sizeof header) return nullptr;
  std::memcpy(&header, bytes.data(), sizeof header);
  bytes.remove_prefix(sizeof header);
  // One comparison checks every field, so stereo, extra chunks and cut files all fail. A file cut
  // to 100 bytes leaves 56 after the header, which no longer matches its `dataSize`.
  if (header != WavHeader::For(header.sampleRate, static_cast<std::uint32_t>(bytes.size()))) return nullptr;
  if (header.sampleRate < 8000 || header.sampleRate > 192000 || bytes.size() < 2) return nullptr;

  auto clip = std::make_shared<AudioClip>(AudioClip{std::move(name), static_cast<int>(header.sampleRate)});
  // Rounds down: 5 bytes give 2 samples, and the copy below leaves out the last byte.
  clip->Samples.resize(bytes.size() / 2);
  std::memcpy(clip->Samples.data(), bytes.data(), clip->Samples.size() * 2);
  return clip;
}

std::string AudioClip::ToWav() const {
  const auto header =
      WavHeader::For(static_cast<std::uint32_t>(SampleRate), static_cast<std::uint32_t>(Samples.size() * 2));
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  return bytes.append(reinterpret_cast<const char*>(Samples.data()), header.dataSize);
}

}  // namespace vorlix
