/*
 * Runs a graph of tasks by following completions: a run starts the followers of null, and each
 * task that completes starts its own followers. Control goes from a task's Completed signal
 * through OnTaskCompleted and PassOver back into ExecuteTasksAfter; a branch that ends there
 * checks whether any task is still running and, if none is, raises Completed. A task that
 * completes inside its own Execute makes this path recurse, so one call can run a whole graph.
 */
#include "ostrel/orchestration/TaskSequence.h"

#include <algorithm>

#include "platform/runtime/TypeName.h"

namespace vorlix {

// Nothing starts here: a task added after one that has already completed waits for the next run.
TaskPtr TaskSequence::AddTask(TaskPtr task, const TaskPtr& after) {
  return _nextTaskMap[after.get()].emplace_back(std::move(task));
}

TaskPtr TaskSequence::AddChain(std::initializer_list<TaskPtr> tasks, TaskPtr after) {
  for (const TaskPtr& task : tasks) after = AddTask(task, after);
  return after;
}

void TaskSequence::Execute() {
  _completions.clear();
  _run.Reset();
  _executionStartTimestamp = _clock.RealTime();
  // An Abort on an idle sequence leaves the flag set, and without this line the next run would
  // skip its abortable tasks.
  _aborted = false;
  _executedTasks.clear();
  _runningTasks.clear();
  ExecuteTasksAfter(nullptr);
}

void TaskSequence::Abort() {
  _aborted = true;
  const auto abort = _run.Guard([](ITask* task) {
    if (auto* const abortable = dynamic_cast<IAbortable*>(task)) abortable->Abort();
  });
  for (ITask* const task : std::vector(_runningTasks)) abort(task);  // a copy: an aborted task completes
}

std::vector<ITask*> TaskSequence::GetRunningTasks() const {
  std::vector<ITask*> running = _runningTasks;
  for (const ITask* const task : _runningTasks) {
    if (const auto* const nested = dynamic_cast<const TaskSequence*>(task)) {
      std::ranges::copy(nested->GetRunningTasks(), std::back_inserter(running));
    }
  }
  return running;
}

std::string TaskSequence::GetSequenceTree(int tabLevel) const {
  const std::string indent(tabLevel, '\t');
  return indent + "SEQUENCE " + _id + " {\n" + TreeAfter(nullptr, tabLevel + 1) + indent + "}\n";
}

void TaskSequence::ExecuteTask(ITask& task) {
  // Skipping counts as completing, so the branch goes on: in a chain A, b, C where b alone is
  // abortable, an abort during A still runs C.
  if (_aborted && dynamic_cast<IAbortable*>(&task)) return OnTaskCompleted(task);

  // The slot is made before the subscription so that the handler can capture its iterator, which
  // std::list keeps valid while other entries are added or erased.
  const auto completion = _completions.emplace(_completions.end());
  *completion = task.Completed.Subscribe([this, completion](ITask& completed) {
    _completions.erase(completion);
    OnTaskCompleted(completed);
  });
  task.Execute();
}

void TaskSequence::PassOver(ITask& task) {
  // Removed first, or the last task of a branch would still count as running when
  // ExecuteTasksAfter looks for the end.
  std::erase(_runningTasks, &task);
  ExecuteTasksAfter(&task);
}

std::vector<TaskPtr> TaskSequence::FollowersOf(const ITask* task) const {
  const auto found = _nextTaskMap.find(task);
  return found == _nextTaskMap.end() ? std::vector<TaskPtr>{} : found->second;
}

void TaskSequence::ExecuteTasksAfter(const ITask* task) {
  const std::vector<TaskPtr> followers = FollowersOf(task);
  if (followers.empty()) return CompleteIfNoRunningTask();

  // All count as running first, so that one that completes at once cannot end the sequence before its siblings start.
  for (const TaskPtr& follower : followers) {
    if (std::ranges::count(_runningTasks, follower.get()) == 0) _runningTasks.push_back(follower.get());
  }
  const auto start = _run.Guard([this](ITask& follower) { ExecuteTask(follower); });
  for (const TaskPtr& follower : followers) start(*follower);
}

void TaskSequence::OnTaskCompleted(ITask& task) {
  _executedTasks.push_back(&task);
  PassOver(task);
}

void TaskSequence::CompleteIfNoRunningTask() {
  if (!_runningTasks.empty()) return;
  _lastExecutionMiliseconds = static_cast<int>(WholeMilliseconds(_clock.RealTime() - _executionStartTimestamp));
  if (_aborted && _executeOnAbort) _executeOnAbort->Execute();
  _aborted = false;
  Completed.Raise(*this);
}

std::string TaskSequence::TreeAfter(const ITask* task, int tabLevel) const {
  std::string tree;
  for (const TaskPtr& pointer : FollowersOf(task)) {
    const ITask& follower = *pointer;
    const auto* const nested = dynamic_cast<const TaskSequence*>(&follower);
    tree +=
        nested ? nested->GetSequenceTree(tabLevel) : std::string(tabLevel, '\t') + TypeName(typeid(follower)) + "\n";
    tree += TreeAfter(&follower, tabLevel + 1);
  }
  return tree;
}

TaskPtr ConditionalTaskSequence::AddTask(TaskPtr task, const TaskPtr& after, ConditionPtr condition) {
  if (!condition) throw std::invalid_argument("A conditional task needs a condition");
  _taskConditions[task.get()] = std::move(condition);
  return AddTask(std::move(task), after);
}

void ConditionalTaskSequence::ExecuteTask(ITask& task) {
  const auto condition = _taskConditions.find(&task);
  // The condition is asked when the task's turn comes; a task that fails it is not recorded as
  // executed, but its followers still run.
  if (condition != _taskConditions.end() && !condition->second->isMet()) return PassOver(task);
  TaskSequence::ExecuteTask(task);
}

}  // namespace vorlix
