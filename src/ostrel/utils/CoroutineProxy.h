// Runs routines for services that have no host of their own.
#pragma once

#include "platform/runtime/Routine.h"

namespace vorlix {

/// Its routines live as long as the scene. One that touches something shorter-lived belongs on that thing's own
/// `RoutineHost`.
class CoroutineProxy {
public:
  explicit CoroutineProxy(FrameLoop& loop) : _proxy(loop) {}

  RoutineHandle StartCoroutine(Routine routine) { return _proxy.Start(std::move(routine)); }
  void StopCoroutine(const RoutineHandle& routine) { routine.Stop(); }

private:
  RoutineHost _proxy;
};

}  // namespace vorlix
