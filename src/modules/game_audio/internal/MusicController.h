// Fades the main music in and out, at the pace of two seconds for the whole way.
#pragma once

#include "modules/game_audio/KSTAudioSources.h"
#include "modules/game_audio/MainMusic.h"
#include "ostrel/tween/Tween.h"

namespace vorlix {

class MusicController final : public IMusicController, public ITickable {
public:
  /// The clip is asked for at each start, because it arrives with a bundle.
  MusicController(std::function<AudioClipPtr()> mainMusicClip, KSTAudioSources& sources, FrameLoop& loop);

  void PlayMainMusic() override;
  void StopMainMusic() override { FadeTo(0); }
  void Tick() override;

private:
  void FadeTo(float volume);

  std::function<AudioClipPtr()> _mainMusicClip;
  AudioSource& _source;
  FrameLoop& _loop;
  std::optional<FloatTween> _fade;
};

}  // namespace vorlix
