// Flies a burst of chips to the balance counter, ahead of a reward.
#pragma once

#include "platform/runtime/Event.h"

namespace vorlix {

/// A place on the stage, in design units. Views get one from `CentreOf` (view/ChipsFXViews.h).
struct StagePoint {
  double X = 0;
  double Y = 0;
};

class IBalanceFXService {
public:
  virtual ~IBalanceFXService() = default;

  /// `onComplete` runs as the chips land; never, when no receiver is on screen or it goes first.
  virtual void TriggerChips(StagePoint origin, Action onComplete) = 0;

  Event<StagePoint, const Action&> ChipsTriggered;
};

}  // namespace vorlix
