/*
 * Samples the real clock and advances the fixed one in the input phase, so that later readers in
 * the frame agree on both.
 */
#include "ostrel/update_manager/RealTime.h"

namespace vorlix {

RealTime::RealTime(FrameLoop& loop) : _loop(loop), _realTime(loop.Clock().RealTime()) {
  _frames = loop.On(Phase::Input, [this] {
    _realTime = _loop.Clock().RealTime();
    _fixedTime += FixedDeltaTime;
  });
}

Seconds RealTime::DeltaFor(TimeCategory category) const {
  // Only the step is capped, so after a stall the summed steps fall behind TimeFor.
  if (category == TimeCategory::Real) return std::min(_loop.UnscaledDeltaTime(), FrameLoop::MaxDeltaTime);
  return category == TimeCategory::Game ? _loop.DeltaTime() : FixedDeltaTime;
}

Seconds RealTime::TimeFor(TimeCategory category) const {
  if (category == TimeCategory::Real) return _realTime;
  return category == TimeCategory::Game ? _loop.GameTime() : _fixedTime;
}

}  // namespace vorlix
