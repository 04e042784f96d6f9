// Collects how long tasks and sequences took, in the order in which they finished.
#pragma once

#include "ostrel/orchestration/AbstractTask.h"
#include "ostrel/orchestration/TaskSequence.h"

namespace vorlix {

class TaskTimmingMonitor {
public:
  /// Registering the same task twice throws.
  void RegisterTask(std::string name, TimedAbstractTask& task);
  void RegisterTask(const std::string& name, TaskSequence& sequence);

  /// Forgets the durations; the registrations stay.
  void Reset() { _rows.clear(); }
  void Clear();

  /// Comma-separated lines of name and milliseconds. A task that ran twice keeps its place and shows its last run.
  std::string GenerateRapport(std::string_view title) const;

private:
  struct Row {
    const ITask* task;
    std::string name;
    int milliseconds;
  };

  void Register(std::string name, ITask& task, std::function<int()> milliseconds);
  void Record(Row row);

  std::map<const ITask*, Subscription> _registered;
  std::vector<Row> _rows;
};

}  // namespace vorlix
