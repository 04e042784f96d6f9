// The ticking of a seat's turn: an intro, two loops that grow more urgent, and a last loop to the end.
#pragma once

#include "platform/scene/Component.h"

namespace vorlix {

class AudioSource;
class IAssetLoadingService;
class KSTAudioSources;

class PokerSeatSfxHandler : public Component {
  Q_OBJECT
  TUNED(int, startLoop2Percentage, 50)
  TUNED(int, startEndLoopPercentage, 80)
  TUNED(QString, introSound, QStringLiteral("timer_intro"))
  TUNED(QString, loop1Sound, QStringLiteral("timer_loop1"))
  TUNED(QString, loop2Sound, QStringLiteral("timer_loop2"))
  TUNED(QString, endLoopSound, QStringLiteral("timer_end"))

public:
  void TriggerTimerSound(float totalSeconds, float secondsLeft);
  void StopTimerSound();

  /// When each phase begins, in seconds into the turn; for the tests.
  struct Phases {
    float Loop1 = 0;
    float Loop2 = 0;
    float EndLoop = 0;
  };
  Phases PhasesOf(float totalSeconds, float introSeconds) const;

protected:
  void Inject(Container& container) override;
  void OnDestroy() override;

private:
  Routine PlayTimer(float total, float left);
  void PlayPhase(const QString& sound, bool loop);
  float IntroLength() const;

  KSTAudioSources* _audio = nullptr;
  IAssetLoadingService* _assets = nullptr;
  AudioSource* _source = nullptr;
  RoutineHandle _timer;
  bool _stopped = true;
};

}  // namespace vorlix
