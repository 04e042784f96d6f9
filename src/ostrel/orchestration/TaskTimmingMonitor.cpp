/*
 * Listens to the completion of each registered task, keeps one row per task with its latest
 * duration, and prints the rows as text. The registered tasks are referred to and not owned.
 */
#include "ostrel/orchestration/TaskTimmingMonitor.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorlix {

void TaskTimmingMonitor::RegisterTask(std::string name, TimedAbstractTask& task) {
  Register(std::move(name), task, [&task] { return task.LastExecutionMiliseconds(); });
}

void TaskTimmingMonitor::RegisterTask(const std::string& name, TaskSequence& sequence) {
  Register("(S) " + name, sequence, [&sequence] { return sequence.LastExecutionMiliseconds(); });
}

void TaskTimmingMonitor::Clear() {
  Reset();
  _registered.clear();
}

std::string TaskTimmingMonitor::GenerateRapport(std::string_view title) const {
  std::string rapport = fmt::format("{}{}Task,Ms\n", title, title.empty() ? "" : "\n");
  for (const Row& row : _rows) rapport += fmt::format("{},{}\n", row.name, row.milliseconds);
  return rapport;
}

void TaskTimmingMonitor::Register(std::string name, ITask& task, std::function<int()> milliseconds) {
  if (_registered.contains(&task)) throw std::logic_error("The task " + name + " is already being timed");
  // The duration is read at the moment of completion, which works for a sequence because it stores
  // its own before it raises Completed.
  _registered[&task] = task.Completed.Subscribe(
      [this, name = std::move(name), milliseconds = std::move(milliseconds)](ITask& completed) {
        Record({&completed, name, milliseconds()});
      });
}

void TaskTimmingMonitor::Record(Row row) {
  // Rows are matched by the task's address, so two tasks registered under one name still get a row
  // each.
  const auto earlier = std::ranges::find(_rows, row.task, &Row::task);
  if (earlier == _rows.end()) {
    _rows.push_back(std::move(row));
  } else {
    earlier->milliseconds = row.milliseconds;
  }
}

}  // namespace vorlix
