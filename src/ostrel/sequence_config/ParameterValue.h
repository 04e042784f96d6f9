// The values that a configuration hands to the constructor of a task or a condition, and their stored texts.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/Json.h"

namespace vorlix {

/// An enumeration is an `Int`; any structured value, such as a curve, is an `Object`.
enum class ParameterType { Text = 1, Float, Int, Bool, Object };

/// The first alternative is a missing value; the others follow `ParameterType`.
using ParameterValue = std::variant<std::monostate, std::string, float, int, bool, std::shared_ptr<const Json>>;
using ParameterValues = std::vector<ParameterValue>;

struct TaskParameter {
  std::string Name;
  ParameterType Type;
};

bool IsOfType(const ParameterValue& value, ParameterType type);
/// "", 0, false or an empty object.
ParameterValue DefaultParameter(ParameterType type);

/// A bool is "True" or "False", an object its JSON.
std::string ParameterText(const ParameterValue& value);
/// A text that is no valid number or bool gives the default; one that is no valid JSON throws.
ParameterValue ParseParameter(const std::string& text, ParameterType type);

}  // namespace vorlix
