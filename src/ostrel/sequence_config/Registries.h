// The tasks and conditions that a configuration may name. Registrations.h makes the rows.
#pragma once

#include "ostrel/orchestration/Conditions.h"
#include "ostrel/orchestration/TaskFactory.h"
#include "ostrel/sequence_config/ParameterValue.h"

namespace vorlix {

struct Registration {
  static constexpr char DEFAULT_GROUP[] = "Default";

  std::string Name;
  std::string Group = DEFAULT_GROUP;
  std::type_index Type;
  /// In the order of the constructor's values.
  std::vector<TaskParameter> Parameters;
  std::string Description;
  /// Present when the class is obsolete.
  std::optional<std::string> ObsoleteReason;
};

/// Has either `Create` or `Delegate`.
struct TaskRegistration : Registration {
  std::function<TaskPtr(Container&, const ParameterValues&, IAbortable& sequence)> Create;
  std::optional<DelegateType> Delegate;
};

/// Has either `Create` or, when it combines other conditions, `Compose`.
struct ConditionRegistration : Registration {
  std::function<ConditionPtr(Container&, const ParameterValues&)> Create;
  std::function<ConditionPtr(std::vector<ConditionPtr>)> Compose;
};

/// Names and groups are matched exactly.
template <class Row>
class Registry {
public:
  /// Throws when two rows share their name and group.
  Registry(std::vector<Row> rows = {});

  /// Null when it is not registered.
  const Row* Find(std::string_view name, std::string_view group) const;
  /// Throws when it is not registered.
  const Row& Get(std::string_view name, std::string_view group) const;
  const std::vector<Row>& Rows() const { return _rows; }

private:
  std::vector<Row> _rows;
};

using SerializableTaskCache = Registry<TaskRegistration>;
using SerializableConditionsCache = Registry<ConditionRegistration>;

struct Registries {
  SerializableTaskCache Tasks;
  SerializableConditionsCache Conditions;
};

}  // namespace vorlix
