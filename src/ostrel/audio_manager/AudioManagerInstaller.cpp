/*
 * Registers the mixer, the volume service, a factory for audio sources and, if wanted, the default
 * sources, plus the vibration service. The installers' fields supply the names, so they must be
 * set before the bindings are installed.
 */
#include "ostrel/audio_manager/AudioManagerInstaller.h"

#include "ostrel/audio_manager/AudioSources.h"
#include "ostrel/audio_manager/internal/AudioManagerService.h"
#include "ostrel/audio_manager/internal/VibrationManagerService.h"

namespace vorlix {

void AudioManagerInstaller::InstallBindings(Container& container) const {
  container.Bind<AudioMixer>(MixerName, MasterAudioMixerGroupName, GroupNames);
  container.Bind<AudioManagerService>(MasterAudioMixerGroupName, VolumeParamSuffix).As<IAudioManagerService>();
  // The factory keeps a reference to the container and looks up its parts at each call, so the
  // container must outlive it.
  container.BindValue(AudioSourceCreationMethod{[&container] {
    return std::make_unique<AudioSource>(container.Get<FrameLoop>(), container.Get<Application>(),
                                         container.Get<IAudioOutput>());
  }});
  if (BindDefaultAudioSources) container.Bind<AudioSources>(MasterAudioMixerGroupName).As<IAudioSources>();
}

void VibrationManagerInstaller::InstallBindings(Container& container) const {
  container.Bind<VibrationManagerService>(PreferenceKey).As<IVibrationManagerService>();
}

}  // namespace vorlix
