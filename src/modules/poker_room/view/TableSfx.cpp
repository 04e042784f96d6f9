/*
 * Plays a table sound once by its asset name, using the services that Inject looks up.
 */
#include "modules/poker_room/view/TableSfx.h"

#include "modules/game_audio/KSTAudioSources.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "platform/runtime/Container.h"

namespace vorlix {

void TableSfx::Inject(Container& container) {
  _audio = container.TryGet<KSTAudioSources>();
  _assets = container.TryGet<IAssetLoadingService>();
}

void TableSfx::Play(const QString& sound) const {
  // Sound is optional: a missing service, empty name or unknown asset means silence.
  if (!_audio || !_assets || sound.isEmpty() || !_assets->AssetExists(sound.toStdString())) return;
  _audio->PlaySfxOneShot(_assets->GetSound(sound.toStdString()));
}

}  // namespace vorlix
