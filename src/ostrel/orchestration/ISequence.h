// What a graph of tasks offers to whoever builds it.
#pragma once

#include <map>
#include <string>

#include "ostrel/orchestration/Conditions.h"
#include "ostrel/orchestration/ITask.h"

namespace vorlix {

class ISequence {
public:
  virtual ~ISequence() = default;

  virtual const std::string& Id() const = 0;
  virtual void SetId(std::string id) = 0;

  /// The task starts when `after` completes, or with the sequence when that is null. Returns the task, for others to
  /// follow. Give each task one predecessor: it is started once for each.
  virtual TaskPtr AddTask(TaskPtr task, const TaskPtr& after) = 0;
  TaskPtr AddTask(TaskPtr task) { return AddTask(std::move(task), nullptr); }
};

class IConditionalSequence : public virtual ISequence {
public:
  using ISequence::AddTask;

  virtual const std::map<const ITask*, ConditionPtr>& GetTaskConditions() const = 0;

  /// The condition is asked when the task would start. If it is not met, the task's followers start instead.
  virtual TaskPtr AddTask(TaskPtr task, const TaskPtr& after, ConditionPtr condition) = 0;
  TaskPtr AddTask(TaskPtr task, ConditionPtr condition) {
    return AddTask(std::move(task), nullptr, std::move(condition));
  }
};

}  // namespace vorlix
