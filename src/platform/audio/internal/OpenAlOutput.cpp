#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/audio/AudioOutput.h"

namespace vorlix {
namespace {

class OpenAlVoice final : public IVoice {
public:
  OpenAlVoice(const AudioClip& clip, Seconds from, const VoiceSettings& settings) {
    alGenBuffers(1, &_buffer);
    alBufferData(_buffer, AL_FORMAT_MONO16, clip.Samples.data(), static_cast<ALsizei>(clip.Samples.size() * 2),
                 clip.SampleRate);
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer));
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(from.count()));
    Apply(settings);
  }

  ~OpenAlVoice() override {
    alDeleteSources(1, &_source);
    alDeleteBuffers(1, &_buffer);
  }

  void Apply(const VoiceSettings& settings) override {
    const float pan = std::clamp(settings.Pan, -1.0f, 1.0f) / 2;
    alSourcef(_source, AL_GAIN, settings.Gain);
    alSourcef(_source, AL_PITCH, settings.Pitch);
    alSource3f(_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    alSourcei(_source, AL_LOOPING, settings.Loop);
    if (std::exchange(_paused, settings.Paused) == settings.Paused) return;
    _paused ? alSourcePause(_source) : alSourcePlay(_source);
  }

private:
  ALuint _buffer = 0;
  ALuint _source = 0;
  bool _paused = true;
};

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// A computer without a sound card is no fault of the game's: the sound library and the ALSA library that it tries
/// would each print their failures to find a device at every start, and the game plays silently all the same. A
/// player who wants to see them sets ALSOFT_LOGLEVEL.
void QuietenMissingDevices() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  if (std::getenv("ALSOFT_LOGLEVEL") != std::string_view("0")) return;
  // The sound library loads ALSA itself, by the same name, so that it shares the handler set here. Where there is no
  // ALSA there is nothing to quieten. The library stays loaded, as the handler lives in it.
  void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto* const setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(&IgnoreAlsaError);
  }
}

ALCdevice* OpenDefaultDevice() {
  QuietenMissingDevices();
  return alcOpenDevice(nullptr);
}

class OpenAlOutput final : public IAudioOutput {
public:
  OpenAlOutput() : _device(OpenDefaultDevice()), _context(_device ? alcCreateContext(_device, nullptr) : nullptr) {
    if (_context) alcMakeContextCurrent(_context);
  }

  ~OpenAlOutput() override {
    alcMakeContextCurrent(nullptr);
    if (_context) alcDestroyContext(_context);
    if (_device) alcCloseDevice(_device);
  }

  std::unique_ptr<IVoice> Play(const AudioClipPtr& clip, Seconds from, const VoiceSettings& settings) override {
    return _context ? std::make_unique<OpenAlVoice>(*clip, from, settings) : nullptr;
  }

private:
  ALCdevice* _device;
  ALCcontext* _context;
};

}  // namespace

std::unique_ptr<IAudioOutput> OpenAudioDevice() {
  return std::make_unique<OpenAlOutput>();
}

}  // namespace vorlix
