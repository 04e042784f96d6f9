// Makes the rows of the registries. The class is followed by the types of the values that its constructor takes:
//
//   RegisterTask<UnloadBundleTask, std::string, bool>("UnloadBundle", group, {"Bundle ID", "Unload all"})
#pragma once

#include <nlohmann/json.hpp>

#include "ostrel/sequence_config/Registries.h"

namespace vorlix {
namespace registration {

template <class Value>
constexpr ParameterType TypeOf() {
  if (std::is_same_v<Value, std::string>) return ParameterType::Text;
  if (std::is_same_v<Value, float> || std::is_same_v<Value, Seconds>) return ParameterType::Float;
  if (std::is_same_v<Value, int> || std::is_enum_v<Value>) return ParameterType::Int;
  return std::is_same_v<Value, bool> ? ParameterType::Bool : ParameterType::Object;
}

template <class Value>
Value ValueOf(const ParameterValue& parameter) {
  const auto& held = std::get<static_cast<std::size_t>(TypeOf<Value>())>(parameter);
  if constexpr (TypeOf<Value>() == ParameterType::Object) {
    return held->template get<Value>();
  } else {
    return static_cast<Value>(held);
  }
}

template <class Row, class Class, class... Values, std::size_t... Index>
Row MakeRow(std::string name, std::string group, [[maybe_unused]] const std::vector<std::string>& parameterNames,
            std::index_sequence<Index...>) {
  return {{std::move(name), std::move(group), typeid(Class), {{parameterNames.at(Index), TypeOf<Values>()}...}},
          [](Container& container, [[maybe_unused]] const ParameterValues& values) {
            return container.Create<Class>(ValueOf<Values>(values[Index])...);
          }};
}

}  // namespace registration

template <std::derived_from<ITask> Task, class... Values>
TaskRegistration RegisterTask(std::string name, std::string group, const std::vector<std::string>& parameters = {}) {
  return registration::MakeRow<TaskRegistration, Task, Values...>(std::move(name), std::move(group), parameters,
                                                                  std::index_sequence_for<Values...>{});
}

template <class Delegate>
TaskRegistration RegisterDelegate(std::string name, std::string group) {
  return {{std::move(name), std::move(group), typeid(Delegate)}, {}, DelegateType::Of<Delegate>()};
}

template <std::derived_from<ICondition> Condition, class... Values>
ConditionRegistration RegisterCondition(std::string id, std::string group,
                                        const std::vector<std::string>& parameters = {}) {
  return registration::MakeRow<ConditionRegistration, Condition, Values...>(std::move(id), std::move(group), parameters,
                                                                            std::index_sequence_for<Values...>{});
}

/// A class that takes a single condition is given the first child.
template <std::derived_from<ICondition> Condition>
ConditionRegistration RegisterComposedCondition(std::string id, std::string group) {
  return {{std::move(id), std::move(group), typeid(Condition)}, {}, [](std::vector<ConditionPtr> children) {
            if constexpr (std::is_constructible_v<Condition, ConditionPtr>) {
              if (children.empty()) throw std::invalid_argument(TypeName<Condition>() + " needs a sub-condition");
              return std::make_shared<Condition>(children.front());
            } else {
              return std::make_shared<Condition>(std::move(children));
            }
          }};
}

}  // namespace vorlix
