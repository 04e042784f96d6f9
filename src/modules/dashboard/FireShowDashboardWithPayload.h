// Enters the dashboard state with whatever came with the request to load it.
#pragma once

#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"

namespace vorlix {

struct FireShowDashboardWithPayloadException : HandledException {};

class FireShowDashboardWithPayload final : public TimedAbstractTask, public IAbortable {
public:
  void Execute() override {
    TimedAbstractTask::Execute();
    // The payload has to travel on with this trigger, because DashboardSubscreenSelectorView later
    // looks in the orchestrator's last payload for the sub-screen to open.
    _orchestrator->Fire(KSTTrigger::SHOW_DASHBOARD, _orchestrator->LastLocation(), _orchestrator->LastDestination(),
                        _orchestrator->LastPayload());
    Complete();
  }

  void Abort() override {
    // An abort is reported and then completes the task just as a normal run does, so whatever
    // waits for the completion can go on.
    OrlundLog::LogHandledException(FireShowDashboardWithPayloadException());
    Complete();
  }
};

}  // namespace vorlix
