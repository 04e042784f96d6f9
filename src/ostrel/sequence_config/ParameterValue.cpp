/*
 * Converts parameter values to their stored texts and back. ParameterText picks the conversion by
 * the alternative that the variant holds, ParseParameter by the declared type, and
 * DefaultParameter reuses the parser with a neutral text.
 */
#include "ostrel/sequence_config/ParameterValue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

struct StoredText {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(const std::shared_ptr<const Json>& object) const { return object ? object->dump() : ""; }
  std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

bool IsOfType(const ParameterValue& value, ParameterType type) {
  // Works because the enumeration starts at 1, past std::monostate: a float has index 2, which is
  // ParameterType::Float, while a missing value has index 0 and matches no type.
  return value.index() == static_cast<std::size_t>(type);
}

ParameterValue DefaultParameter(ParameterType type) {
  // An object needs "{}", because parsing an empty text as JSON throws.
  return ParseParameter(type == ParameterType::Object ? "{}" : "", type);
}

std::string ParameterText(const ParameterValue& value) {
  return std::visit(StoredText{}, value);
}

ParameterValue ParseParameter(const std::string& text, ParameterType type) {
  switch (type) {
    case ParameterType::Text: return text;
    case ParameterType::Float: return text::Parse<float>(text::Trim(text)).value_or(0);
    case ParameterType::Int: return text::Parse<int>(text::Trim(text)).value_or(0);
    case ParameterType::Bool: return text::EqualsIgnoringCase(text::Trim(text), "True");
    case ParameterType::Object: return std::make_shared<const Json>(Json::parse(text));
  }
  return {};
}

}  // namespace vorlix
