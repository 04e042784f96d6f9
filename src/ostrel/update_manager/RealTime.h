// Real time, game time and a fixed-step clock, each read once at the start of a frame.
#pragma once

#include "platform/runtime/FrameLoop.h"

namespace vorlix {

enum class TimeCategory { Real, Game, Fixed };

class RealTime {
public:
  explicit RealTime(FrameLoop& loop);

  /// Goes on while the game is paused; a stall counts as `FrameLoop::MaxDeltaTime`.
  Seconds DeltaTime() const { return DeltaFor(TimeCategory::Real); }
  Seconds TimeNow() const { return TimeFor(TimeCategory::Real); }
  Seconds DeltaFor(TimeCategory category) const;
  Seconds TimeFor(TimeCategory category) const;

  /// What the fixed clock gains per frame.
  Seconds FixedDeltaTime{1.0 / 30};

private:
  FrameLoop& _loop;
  Seconds _realTime;
  Seconds _fixedTime{};
  Subscription _frames;
};

}  // namespace vorlix
