// A pause between two steps of a sequence, in game time.
#pragma once

#include <optional>

#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/tween/Tween.h"
#include "ostrel/utils/Ticker.h"

namespace vorlix {

/// It completes in a frame's tick, never inside `Execute`.
class WaitForSecondsTask final : public AbstractTask {
public:
  WaitForSecondsTask(Seconds duration, ITicker& ticker) : _duration(duration), _ticker(ticker) {}

  Seconds Duration() const { return _duration; }
  void Execute() override;

private:
  Seconds _duration;
  ITicker& _ticker;
  std::optional<TimerTween> _timer;
};

}  // namespace vorlix
