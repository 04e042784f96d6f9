/*
 * Adds the game's own sources and the main music to the base audio bindings.
 */
#include "modules/game_audio/AudioInstaller.h"

#include "modules/game_audio/internal/MusicController.h"
#include "ostrel/assets/IAssetLoadingService.h"

namespace vorlix {

void AudioInstaller::InstallBindings(Container& container) const {
  AudioManagerInstaller::InstallBindings(container);
  container.Bind<KSTAudioSources>().As<IAudioSources>();
  // Looks the clip up when called, not here. It copies the id but refers to the container, which
  // must outlive it.
  const auto clip = [&container, id = MainMusicClip] { return container.Get<IAssetLoadingService>().GetSound(id); };
  container.Bind<MusicController>(clip).As<IMusicController>();
}

}  // namespace vorlix
