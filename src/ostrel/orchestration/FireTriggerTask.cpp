#include "ostrel/orchestration/FireTriggerTask.h"

namespace vorlix {

FireTriggerTask::FireTriggerTask(std::string trigger, std::string location, std::string destination, Payload payload)
    : _trigger(std::move(trigger)),
      _location(std::move(location)),
      _destination(std::move(destination)),
      _payload(std::move(payload)) {}

void FireTriggerTask::Inject(Container& container) {
  TimedAbstractTask::Inject(container);
  _orchestrator = &container.Get<IOrchestrator>();  // optional for other tasks, but not for this one
}

void FireTriggerTask::Execute() {
  TimedAbstractTask::Execute();
  _orchestrator->Fire(_trigger, _location, _destination, _payload);
  Complete();
}

void FireTriggerTask::Abort() {
  OrlundLog::LogHandledException(FireTriggerTaskException{});
  Complete();
}

}  // namespace vorlix
