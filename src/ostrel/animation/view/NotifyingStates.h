// States that tell a view how they are getting on. In QML they take the place of an AnimatorState.
#pragma once

#include "platform/scene/Animator.h"

namespace vorlix {

class NotifyOnEnterState : public AnimatorState {
  Q_OBJECT

public:
  NotifyOnEnterState();

  Event<const AnimatorState&> StateEntered;
};

class NotifyOnStateAnimEnd : public AnimatorState {
  Q_OBJECT

public:
  NotifyOnStateAnimEnd();

  /// Once per entry, when the animation has played through; also for a state that loops.
  Event<> StateAnimEnd;

private:
  bool _triggered = false;
};

/// The animator's first state of that kind, or null.
template <class Behaviour>
Behaviour* GetBehaviour(const Animator& animator) {
  for (AnimatorState* const state : animator.States()) {
    if (auto* const behaviour = qobject_cast<Behaviour*>(state)) return behaviour;
  }
  return nullptr;
}

}  // namespace vorlix
