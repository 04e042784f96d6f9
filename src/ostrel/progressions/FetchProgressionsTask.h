// Loads the progressions; a failure does not hold the dashboard back.
#pragma once

#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/progressions/IProgressionsService.h"

namespace vorlix {

class FetchProgressionsTask final : public TimedAbstractTask, public IAbortable {
public:
  explicit FetchProgressionsTask(IProgressionsService& progressions) : _progressions(progressions) {}

  void Execute() override {
    TimedAbstractTask::Execute();
    _progressions.LoadProgressions(Completion(), Completion());
  }

  void Abort() override { Complete(); }

private:
  IProgressionsService& _progressions;
};

}  // namespace vorlix
