// Components through which a template makes sound on the effects channel. Clips are named by asset id.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace vorlix {

class IAssetLoadingService;
class KSTAudioSources;

/// Plays one-shots, for a click or a moment of an animation.
class TriggerSfxByClipProxy : public Component {
  Q_OBJECT

public:
  Q_INVOKABLE void PlayAudioClip(const QString& clip);

protected:
  void Inject(Container& container) override;

private:
  KSTAudioSources* _sources = nullptr;
  IAssetLoadingService* _assets = nullptr;
};

/// A source of its own, for a sound that a view starts, bends and stops. It falls silent with the component.
class AddSFXMixerToAudioSource : public Component {
  Q_OBJECT
  TUNED(QString, clip, {})
  TUNED(bool, loop, false)

public:
  AudioSource& Source() { return *_source; }

protected:
  void Inject(Container& container) override;
  void OnDestroy() override { _source->Stop(); }

private:
  std::unique_ptr<AudioSource> _source;
};

}  // namespace vorlix
