// Binds the mixer, the game's audio sources and the main music.
#pragma once

#include "ostrel/audio_manager/AudioManagerInstaller.h"

namespace vorlix {

struct AudioInstaller : AudioManagerInstaller {
  /// The game's own sources take the place of the default set.
  AudioInstaller() { BindDefaultAudioSources = false; }

  /// An asset id.
  std::string MainMusicClip = "music_lounge";

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
