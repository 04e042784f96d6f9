/*
 * Plays the ticking of a turn on an audio source that the handler takes in Inject and gives back
 * in OnDestroy. TriggerTimerSound starts the PlayTimer routine, which works out from the time left
 * which phase the turn is in, plays that phase's sound and sleeps until the next one.
 * StopTimerSound ends routine and sound, and _stopped keeps PlayPhase silent until the next
 * trigger.
 */
#include "modules/poker_room/view/SeatSfxViews.h"

#include "modules/game_audio/KSTAudioSources.h"
#include "ostrel/assets/IAssetLoadingService.h"

namespace vorlix {
namespace {

Seconds SecondsOf(float seconds) {
  return Seconds{static_cast<double>(std::max(0.0f, seconds))};
}

}  // namespace

void PokerSeatSfxHandler::Inject(Container& container) {
  _audio = container.TryGet<KSTAudioSources>();
  _assets = container.TryGet<IAssetLoadingService>();
  if (_audio) _source = &_audio->GetNewAudioSourceFromSfxChannel();
}

void PokerSeatSfxHandler::OnDestroy() {
  _timer.Stop();
  if (_audio && _source) _audio->RemoveAudioSource(*_source);
  _source = nullptr;
}

// With the default percentages, a 30 second turn and a 2 second intro give Loop1 = 3, Loop2 = 15
// and EndLoop = 24.
PokerSeatSfxHandler::Phases PokerSeatSfxHandler::PhasesOf(float totalSeconds, float introSeconds) const {
  return {.Loop1 = introSeconds + 1,
          .Loop2 = totalSeconds * static_cast<float>(startLoop2Percentage) / 100,
          .EndLoop = totalSeconds * static_cast<float>(startEndLoopPercentage) / 100};
}

float PokerSeatSfxHandler::IntroLength() const {
  // A missing intro counts as 0 seconds, so the first loop then begins at second 1.
  if (!_assets || !_assets->AssetExists(introSound.toStdString())) return 0;
  return static_cast<float>(_assets->GetSound(introSound.toStdString())->Length().count());
}

void PokerSeatSfxHandler::TriggerTimerSound(float totalSeconds, float secondsLeft) {
  _stopped = false;
  _timer.Stop();
  _timer = StartRoutine(PlayTimer(totalSeconds, secondsLeft));
}

void PokerSeatSfxHandler::StopTimerSound() {
  _stopped = true;
  _timer.Stop();
  if (_source) _source->Stop();
}

void PokerSeatSfxHandler::PlayPhase(const QString& sound, bool loop) {
  if (_stopped || !_source || !_assets || !_assets->AssetExists(sound.toStdString())) return;
  _source->Clip = _assets->GetSound(sound.toStdString());
  _source->Loop = loop;
  _source->Play();
}

Routine PokerSeatSfxHandler::PlayTimer(float total, float left) {
  const float elapsed = total - left;
  // More time left than the total, or less than none, plays nothing.
  if (elapsed < 0 || elapsed > total) co_return;
  const Phases phases = PhasesOf(total, IntroLength());
  float now = elapsed;
  // Phases already over are skipped: with 20 of 30 seconds gone, loop 2 plays for 4 seconds and
  // the end loop for the last 6.
  if (now < phases.Loop1) {
    PlayPhase(introSound, false);
    co_await WaitForSeconds(SecondsOf(phases.Loop1 - now));
    now = phases.Loop1;
  }
  if (now < phases.Loop2) {
    PlayPhase(loop1Sound, true);
    co_await WaitForSeconds(SecondsOf(phases.Loop2 - now));
    now = phases.Loop2;
  }
  if (now < phases.EndLoop) {
    PlayPhase(loop2Sound, true);
    co_await WaitForSeconds(SecondsOf(phases.EndLoop - now));
    now = phases.EndLoop;
  }
  if (now < total) {
    PlayPhase(endLoopSound, true);
    co_await WaitForSeconds(SecondsOf(total - now));
    if (_source) _source->Stop();
  }
}

}  // namespace vorlix
