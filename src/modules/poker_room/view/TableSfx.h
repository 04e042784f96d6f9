// Plays a sound of the loaded bundles on the effects' one-shot source, which the out-of-chips offer mutes.
#pragma once

#include <QString>

namespace vorlix {

class Container;
class IAssetLoadingService;
class KSTAudioSources;

class TableSfx {
public:
  void Inject(Container& container);
  /// Silent for an empty name, a sound that no loaded bundle holds, or a scene without sound.
  void Play(const QString& sound) const;

private:
  KSTAudioSources* _audio = nullptr;
  IAssetLoadingService* _assets = nullptr;
};

}  // namespace vorlix
