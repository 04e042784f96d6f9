#include "ostrel/orchestration/AbstractTask.h"

#include "ostrel/logging/OrlundLog.h"
#include "ostrel/signals/StartupSignals.h"
#include "platform/runtime/SignalBus.h"

namespace vorlix {

void AbstractTask::Inject(Container& container) {
  _bus = container.TryGet<SignalBus>();
  _orchestrator = container.TryGet<IOrchestrator>();
}

void AbstractTask::Execute() {
  ForgetRun();
  OrlundLog::LeaveBreadcrumbTrail(_name);
  if (_bus) _bus->Fire(TaskStartedSignal{_name});
}

void AbstractTask::Complete() {
  ForgetRun();
  OrlundLog::LeaveBreadcrumbTrail(_name);
  if (_bus) _bus->Fire(TaskCompletedSignal{_name});
  Completed.Raise(*this);
}

void AbstractTask::ForgetRun() {
  _run.Reset();
  _runSubscriptions.Clear();
}

void TimedAbstractTask::Inject(Container& container) {
  AbstractTask::Inject(container);
  _realTimeClock = &container.Get<IClock>();
}

void TimedAbstractTask::Execute() {
  AbstractTask::Execute();
  _executionStartTimestamp = Now();
}

void TimedAbstractTask::Complete() {
  _lastExecutionMiliseconds = static_cast<int>(WholeMilliseconds(Now() - _executionStartTimestamp));
  AbstractTask::Complete();
}

}  // namespace vorlix
