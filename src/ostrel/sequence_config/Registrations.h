// Makes the rows of the registries. The class is followed by the types of the values that its constructor takes:
//
//   RegisterTask<UnloadBundleTask, std::string, bool>("UnloadBundle", group, {"Bundle ID", "Unload all"})
#pragma once

#include <nlohmann/json.hpp>

#include "ostrel/sequence_config/Registries.h"

namespace vorlix {
namespace registration {

// Chooses the stored type for a constructor's value type. Seconds are kept as a float and
// enumerations as an int; whatever is not listed counts as an Object and must be convertible from
// JSON.
template <class Value>
constexpr ParameterType TypeOf() {
  if (std::is_same_v<Value, std::string>) return ParameterType::Text;
  if (std::is_same_v<Value, float> || std::is_same_v<Value, Seconds>) return ParameterType::Float;
  if (std::is_same_v<Value, int> || std::is_enum_v<Value>) return ParameterType::Int;
  return std::is_same_v<Value, bool> ? ParameterType::Bool : ParameterType::Object;
}

template <class Value>
Value ValueOf(const ParameterValue& parameter) {
  // The enumerator doubles as the variant's index, so the order of both must stay the same. A
  // value of another type, or a missing one, makes std::get throw std::bad_variant_access.
  const auto& held = std::get<static_cast<std::size_t>(TypeOf<Value>())>(parameter);
  if constexpr (TypeOf<Value>() == ParameterType::Object) {
    return held->template get<Value>();
  } else {
    // The cast turns a float into Seconds and an int into its enumeration; for the other types it
    // changes nothing.
    return static_cast<Value>(held);
  }
}

template <class Class, class... Values>
Registration Describe(std::string name, std::string group, const std::vector<std::string>& parameterNames) {
  [[maybe_unused]] std::size_t next = 0;
  // A braced list is evaluated from left to right, so the names pair up with the types in order:
  // for std::string and bool, "Bundle ID" becomes Text and "Unload all" becomes Bool. Fewer names
  // than types make at() throw std::out_of_range.
  return {std::move(name), std::move(group), typeid(Class), {{parameterNames.at(next++), TypeOf<Values>()}...}};
}

/// `leading` goes to the constructor before the values.
template <class Class, class... Values>
std::shared_ptr<Class> Create(Container& container, const ParameterValues& parameters, auto&... leading) {
  [[maybe_unused]] auto next = parameters.begin();
  // The braces of the tuple matter: they fix the order in which next advances, which the arguments
  // of an ordinary call would not. The caller must pass at least one parameter for each of Values,
  // in the declared order.
  return std::apply([&](const Values&... values) { return container.Create<Class>(leading..., values...); },
                    std::tuple<Values...>{ValueOf<Values>(*next++)...});
}

}  // namespace registration

template <std::derived_from<ITask> Task, class... Values>
TaskRegistration RegisterTask(std::string name, std::string group, const std::vector<std::string>& parameters = {}) {
  // The value types live on only in the lambda's template arguments, so description and creation
  // must be given the same list. The task itself is made when Create is called, not on
  // registration.
  return {registration::Describe<Task, Values...>(std::move(name), std::move(group), parameters),
          [](Container& container, const ParameterValues& values, IAbortable&) {
            return registration::Create<Task, Values...>(container, values);
          }};
}

/// For a task whose constructor first takes the sequence to abort when it fails.
template <std::derived_from<ITask> Task, class... Values>
TaskRegistration RegisterAbortingTask(std::string name, std::string group,
                                      const std::vector<std::string>& parameters = {}) {
  return {registration::Describe<Task, Values...>(std::move(name), std::move(group), parameters),
          [](Container& container, const ParameterValues& values, IAbortable& sequence) {
            // The sequence is passed by reference as the leading argument, ahead of the configured
            // values.
            return registration::Create<Task, Values...>(container, values, sequence);
          }};
}

template <class Delegate>
TaskRegistration RegisterDelegate(std::string name, std::string group) {
  // Create stays empty and no parameters are declared; the filled Delegate is what marks the row
  // as a delegate.
  return {{std::move(name), std::move(group), typeid(Delegate)}, {}, DelegateType::Of<Delegate>()};
}

template <std::derived_from<ICondition> Condition, class... Values>
ConditionRegistration RegisterCondition(std::string id, std::string group,
                                        const std::vector<std::string>& parameters = {}) {
  return {registration::Describe<Condition, Values...>(std::move(id), std::move(group), parameters),
          [](Container& container, const ParameterValues& values) {
            return registration::Create<Condition, Values...>(container, values);
          }};
}

/// A class that takes a single condition is given the first child.
template <std::derived_from<ICondition> Condition>
ConditionRegistration RegisterComposedCondition(std::string id, std::string group) {
  return {{std::move(id), std::move(group), typeid(Condition)}, {}, [](std::vector<ConditionPtr> children) {
            // Decided at compile time: a condition that can be built from one ConditionPtr gets
            // the first child and the rest are dropped, while one that cannot receives the whole
            // list, even an empty one.
            if constexpr (std::is_constructible_v<Condition, ConditionPtr>) {
              if (children.empty()) throw std::invalid_argument(TypeName<Condition>() + " needs a sub-condition");
              return std::make_shared<Condition>(children.front());
            } else {
              return std::make_shared<Condition>(std::move(children));
            }
          }};
}

}  // namespace vorlix
