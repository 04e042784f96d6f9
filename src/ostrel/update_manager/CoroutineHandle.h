// One routine of the update manager, with what it is waiting for.
#pragma once

#include <functional>

#include "ostrel/update_manager/SteppedRoutine.h"

namespace vorlix {

/// Tells whether a routine's owner is still there and active; absent for a routine without an owner. For a view:
/// `[view = Ref(this)] { return view && view->IsActive(); }`.
using SequenceTarget = std::function<bool()>;

class CoroutineHandle {
public:
  CoroutineHandle(SequenceTarget target, SteppedRoutine function)
      : _target(std::move(target)), _function(std::move(function)) {}

  /// One frame of stepping or of waiting; true when it is done.
  bool Update(Seconds deltaTime);
  void Pause(bool pause) { _paused = pause; }

  /// Stopped, finished, or left by its owner.
  bool IsDone() const { return _zombie; }
  bool IsDoneAndFinished() const { return _finished; }

private:
  friend class UpdateMgr;

  /// True when the routine need not wait for what it has yielded.
  bool ProcessMoveResult();
  void Step();
  /// Ends it, and the routines that it is waiting for.
  void Zombify();

  SequenceTarget _target;
  SteppedRoutine _function;
  SequenceHandle _waitSequence;
  /// What a wait overshoots stays here, and shortens the next one.
  Seconds _waitTime{};
  bool _zombie = false;
  bool _finished = false;
  bool _paused = false;
};

}  // namespace vorlix
