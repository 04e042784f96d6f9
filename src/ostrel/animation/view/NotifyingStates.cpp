#include "ostrel/animation/view/NotifyingStates.h"

namespace vorlix {

NotifyOnEnterState::NotifyOnEnterState() {
  Entered.Subscribe([this] { StateEntered.Raise(*this); }).Detach();
}

NotifyOnStateAnimEnd::NotifyOnStateAnimEnd() {
  const auto notifyAtEnd = [this](double normalizedTime) {
    // With the animator's own tolerance, or a state that leads on at its end could be left unannounced.
    if (normalizedTime + 1e-9 >= 1 && !std::exchange(_triggered, true)) StateAnimEnd.Raise();
  };
  Entered.Subscribe([this] { _triggered = false; }).Detach();
  Updated.Subscribe(notifyAtEnd).Detach();
}

}  // namespace vorlix
