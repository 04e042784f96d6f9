/*
 * Plays the main music on the shared music source and fades its volume frame by frame in Tick; a
 * new request replaces the running fade.
 */
#include "modules/game_audio/internal/MusicController.h"

#include <cmath>

namespace vorlix {

MusicController::MusicController(std::function<AudioClipPtr()> mainMusicClip, KSTAudioSources& sources, FrameLoop& loop)
    : _mainMusicClip(std::move(mainMusicClip)), _source(sources.Music), _loop(loop) {
  _source.Loop = true;
  _source.Volume = 0;
}

void MusicController::PlayMainMusic() {
  _source.Clip = _mainMusicClip();
  _source.Play();
  FadeTo(1);
}

void MusicController::FadeTo(float volume) {
  // The time follows the distance left: from 0.25 to 1 takes 1.5 seconds.
  _fade.emplace(_source.Volume, volume, 2s * std::abs(volume - _source.Volume));
}

void MusicController::Tick() {
  if (!_fade) return;
  _fade->Update(_loop.DeltaTime());
  _source.Volume = _fade->Value();
  if (_fade->Running()) return;
  _fade.reset();
  // Only a fade that ends in silence stops the source.
  if (_source.Volume == 0) _source.Stop();
}

}  // namespace vorlix
