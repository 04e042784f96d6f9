// A graph of tasks, itself a task: chains run one after another and branches side by side.
//
//   const auto sequence = container.Create<TaskSequence>("bootstrapSequence");
//   const TaskPtr config = sequence->AddChain({guestMode, audio, fetchConfig});
//   sequence->AddTask(loadBundle, config);
#pragma once

#include <list>

#include "ostrel/orchestration/ISequence.h"
#include "platform/runtime/Clock.h"

namespace vorlix {

/// It completes when none of its tasks is running any more. It owns its tasks, so one that may abort it takes it as
/// an `IAbortable&`.
class TaskSequence : public ITask, public IAbortable, public virtual ISequence {
public:
  /// The followers of each task; the first tasks follow null.
  using TaskMap = std::map<const ITask*, std::vector<TaskPtr>>;

  explicit TaskSequence(const IClock& clock) : _clock(clock) {}
  TaskSequence(std::string id, const IClock& clock) : _clock(clock), _id(std::move(id)) {}

  const std::string& Id() const override { return _id; }
  void SetId(std::string id) override { _id = std::move(id); }

  using ISequence::AddTask;
  TaskPtr AddTask(TaskPtr task, const TaskPtr& after) override;
  /// Adds each task after the one before it, and returns the last.
  TaskPtr AddChain(std::initializer_list<TaskPtr> tasks, TaskPtr after = nullptr);
  /// Started, and not waited for, when an aborted run has come to rest.
  void ExecuteOnAbort(TaskPtr task) { _executeOnAbort = std::move(task); }

  /// An earlier run that never finished is abandoned: its tasks no longer start their followers.
  void Execute() override;
  /// Aborts the running abortable tasks and skips the later ones; the others still run. `Completed` is raised as for
  /// any run.
  void Abort() override;

  int LastExecutionMiliseconds() const { return _lastExecutionMiliseconds; }
  /// With those of the running nested sequences.
  std::vector<ITask*> GetRunningTasks() const;
  /// In the order of completion, with the tasks skipped after an abort.
  const std::vector<ITask*>& GetExecutedTasks() const { return _executedTasks; }
  const TaskMap& GetAllTasks() const { return _nextTaskMap; }
  std::string GetSequenceTree(int tabLevel = 0) const;

protected:
  virtual void ExecuteTask(ITask& task);
  /// Goes on with the task's followers.
  void PassOver(ITask& task);

private:
  std::vector<TaskPtr> FollowersOf(const ITask* task) const;
  void ExecuteTasksAfter(const ITask* task);
  void OnTaskCompleted(ITask& task);
  void CompleteIfNoRunningTask();
  std::string TreeAfter(const ITask* task, int tabLevel) const;

  const IClock& _clock;
  std::string _id;
  TaskMap _nextTaskMap;
  TaskPtr _executeOnAbort;

  std::vector<ITask*> _runningTasks;
  std::vector<ITask*> _executedTasks;
  std::list<Subscription> _completions;
  Lifetime _run;
  bool _aborted = false;
  Seconds _executionStartTimestamp{};
  int _lastExecutionMiliseconds = 0;
};

struct SerializableSequence;

class ConditionalTaskSequence final : public TaskSequence, public IConditionalSequence {
public:
  using TaskSequence::TaskSequence;

  using IConditionalSequence::AddTask;
  TaskPtr AddTask(TaskPtr task, const TaskPtr& after) override { return TaskSequence::AddTask(std::move(task), after); }
  TaskPtr AddTask(TaskPtr task, const TaskPtr& after, ConditionPtr condition) override;
  const std::map<const ITask*, ConditionPtr>& GetTaskConditions() const override { return _taskConditions; }

  /// The configuration that it was built from; null when it was built in code.
  std::shared_ptr<const SerializableSequence> Configuration;

private:
  void ExecuteTask(ITask& task) override;

  std::map<const ITask*, ConditionPtr> _taskConditions;
};

}  // namespace vorlix
