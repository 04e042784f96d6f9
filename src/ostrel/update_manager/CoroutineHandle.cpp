/*
 * Steps a routine until it yields something that has to be waited for, then counts the same
 * frame's time towards that wait.
 */
#include "ostrel/update_manager/CoroutineHandle.h"

namespace vorlix {

bool CoroutineHandle::Update(Seconds deltaTime) {
  if (!_zombie && _target && !_target()) Zombify();
  if (_zombie || _paused) return _zombie;

  if (_waitTime <= 0s && !_waitSequence) Step();
  if (_waitTime > 0s) _waitTime -= deltaTime;
  if (_waitSequence && _waitSequence->IsDone()) _waitSequence.reset();
  return _zombie;
}

void CoroutineHandle::Step() {
  while (_function.MoveNext()) {
    if (!ProcessMoveResult() || _zombie) return;
  }
  _zombie = _finished = true;
}

bool CoroutineHandle::ProcessMoveResult() {
  if (const auto* const time = std::get_if<Seconds>(&_function.Current())) {
    // A 0.125s wait in a 0.25s frame leaves -0.125, so a following 0.375s wait starts at 0.25.
    _waitTime += *time;
    return _waitTime <= 0s;
  }
  const auto* const other = std::get_if<SequenceHandle>(&_function.Current());
  // A bare yield or a null handle rests until the next frame.
  if (!other || !*other) return false;
  if (!(*other)->IsDone()) _waitSequence = *other;
  return !_waitSequence;
}

void CoroutineHandle::Zombify() {
  // Stopping at a marked link also ends the walk when routines wait for each other in a circle.
  for (CoroutineHandle* link = this; link && !link->_zombie; link = link->_waitSequence.get()) link->_zombie = true;
}

}  // namespace vorlix
