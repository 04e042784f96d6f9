// Plays the sounds of loaded bundles by asset id, on the effects channel.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Container.h"

namespace vorlix {

class IAssetLoadingService;

/// It belongs to the scene, so a sound outlasts the popup that started it.
class SoundEffects {
public:
  SoundEffects(IAssetLoadingService& assets, FrameLoop& loop, Application& application, IAudioOutput& output)
      : _assets(assets), _source(loop, application, output) {}

  void Inject(Container& container);
  /// A sound that is not loaded is a warning and no more.
  void Play(std::string_view assetId, float volume = 1);

private:
  IAssetLoadingService& _assets;
  AudioSource _source;
};

}  // namespace vorlix
