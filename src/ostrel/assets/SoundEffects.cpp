/*
 * Looks up a sound by asset id and plays it as a one-shot on the single source it owns, routed to
 * the mixer's FX group if the container has a mixer.
 */
#include "ostrel/assets/SoundEffects.h"

#include "ostrel/assets/IAssetLoadingService.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

void SoundEffects::Inject(Container& container) {
  if (const AudioMixer* const mixer = container.TryGet<AudioMixer>()) _source.OutputGroup = mixer->FindGroup("FX");
}

void SoundEffects::Play(std::string_view assetId, float volume) {
  try {
    _source.PlayOneShot(_assets.GetSound(assetId), volume);
  } catch (const AssetError& error) {
    OrlundLog::LogWarning(error.what());
  }
}

}  // namespace vorlix
