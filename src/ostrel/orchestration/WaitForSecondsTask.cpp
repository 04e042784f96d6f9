/*
 * Drops the previous run, then feeds a fresh timer from the ticker until it completes the task.
 */
#include "ostrel/orchestration/WaitForSecondsTask.h"

namespace vorlix {

void WaitForSecondsTask::Execute() {
  ForgetRun();
  _timer.emplace(_duration);
  _runSubscriptions += _timer->Completed.Subscribe(Completion());
  _runSubscriptions += _ticker.SecondsTicked.Subscribe([this](Seconds elapsed) { _timer->Update(elapsed); });
}

}  // namespace vorlix
