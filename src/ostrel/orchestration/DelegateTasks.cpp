#include "ostrel/orchestration/DelegateTasks.h"

namespace vorlix {

ExecuteDelegateTask::ExecuteDelegateTask(ExecuteSyncMethod execute)
    : _execute([execute = std::move(execute)](const Action& completed) {
        execute();
        completed();
      }) {}

void ExecuteDelegateTask::Execute() {
  ForgetRun();
  _execute(Completion());
}

}  // namespace vorlix
