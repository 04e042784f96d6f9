/*
 * Connects scene components to the effects channel: one plays one-shots through the shared source,
 * the other owns a source routed to the effects group. Both fetch what they need in Inject.
 */
#include "modules/game_audio/view/SfxViews.h"

#include "modules/game_audio/KSTAudioSources.h"
#include "ostrel/assets/IAssetLoadingService.h"
#include "platform/runtime/Console.h"

namespace vorlix {

void TriggerSfxByClipProxy::Inject(Container& container) {
  _sources = &container.Get<KSTAudioSources>();
  _assets = &container.Get<IAssetLoadingService>();
}

void TriggerSfxByClipProxy::PlayAudioClip(const QString& clip) {
  // Does nothing until Inject has run.
  if (_sources) RunIsolated([&] { _sources->PlaySfxOneShot(_assets->GetSound(clip.toStdString())); });
}

void AddSFXMixerToAudioSource::Inject(Container& container) {
  _source = container.Get<AudioSourceCreationMethod>()();
  _source->OutputGroup = container.Get<IAudioManagerService>().GetAudioMixerGroup(AudioChannels::SFXAudioGroup);
  _source->Loop = loop;
  // Without a clip id the source starts empty, and the view has to give it a clip.
  if (!clip.isEmpty()) _source->Clip = container.Get<IAssetLoadingService>().GetSound(clip.toStdString());
}

}  // namespace vorlix
