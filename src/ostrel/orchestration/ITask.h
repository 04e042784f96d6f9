// A task: one step of a start-up or loading flow.
#pragma once

#include "platform/runtime/Event.h"

namespace vorlix {

/// A task has no failure outcome: one that cannot do its work completes anyway, or aborts its sequence.
class ITask {
public:
  virtual ~ITask() = default;

  /// Starts a fresh run. A task is made once and run every time that its state is entered.
  virtual void Execute() = 0;

  Event<ITask&> Completed;
};

using TaskPtr = std::shared_ptr<ITask>;

class IAbortable {
public:
  virtual ~IAbortable() = default;

  /// A task stops its work and completes, so that its sequence can come to rest.
  virtual void Abort() = 0;
};

/// Completes at once, and leaves no trace.
class EmptyTask final : public ITask {
public:
  void Execute() override { Completed.Raise(*this); }
};

}  // namespace vorlix
