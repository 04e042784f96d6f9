#include "dorrix/json/JsonValue.h"

#include <fmt/format.h>

#include <cmath>

#include "dorrix/json/JsonParser.h"

namespace vorlix::dorrix {
namespace {

template <class Number>
Number ParseNumber(std::string_view spelled) {
  spelled = text::Trim(spelled);
  if (spelled.starts_with('+')) spelled.remove_prefix(1);
  if (const auto number = text::Parse<Number>(spelled)) return *number;
  RefuseValue("a number");
}

}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(char character) : _value(std::string(1, character)) {}
// Widening 0.1f directly would give 0.10000000149011612; the way through its shortest text gives
// 0.1.
JsonValue::JsonValue(float number) : _value(text::Parse<double>(fmt::to_string(number)).value_or(number)) {}
JsonValue::JsonValue(double number) : _value(number) {}
JsonValue::JsonValue(Decimal number) : _value(number) {}
JsonValue::JsonValue(const char* text) : _value(std::string(text)) {}
JsonValue::JsonValue(std::string_view text) : _value(std::string(text)) {}
JsonValue::JsonValue(std::string text) : _value(std::move(text)) {}
JsonValue::JsonValue(JsonList list) : _value(std::move(list)) {}
JsonValue::JsonValue(JsonMap map) : _value(std::move(map)) {}

JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

const JsonValue& JsonValue::operator[](std::string_view key) const {
  // One shared null serves each miss, so look-ups can be chained: value["a"]["b"] is null when "a"
  // is absent.
  static const JsonValue absent;
  const auto* const object = As<JsonMap>();
  const JsonValue* const member = object ? object->Find(key) : nullptr;
  return member ? *member : absent;
}

std::string JsonValue::ToString() const {
  if (IsNull()) return {};
  if (const auto* string = As<std::string>()) return *string;
  if (const auto* flag = As<bool>()) return *flag ? "True" : "False";
  if (const auto* decimal = As<Decimal>()) {
    char digits[400];  // holds any double in fixed notation
    return {digits, std::to_chars(digits, std::end(digits), decimal->Value, std::chars_format::fixed).ptr};
  }
  // WriteValue calls back here only for strings and decimals, which are answered above, so the two
  // cannot recurse without end.
  return JsonParser::Serialize(*this);
}

bool JsonValue::ToBool() const {
  const auto* const string = As<std::string>();
  // A text has to spell the flag itself: "1" is refused, although the number 1 is true.
  if (!string) return ToDouble() != 0;
  if (text::EqualsIgnoringCase(text::Trim(*string), "true")) return true;
  if (text::EqualsIgnoringCase(text::Trim(*string), "false")) return false;
  RefuseValue("a flag");
}

int JsonValue::ToInt() const {
  const std::int64_t number = ToInt64();
  if (!std::in_range<int>(number)) RefuseValue("a 32-bit integer");
  return static_cast<int>(number);
}

std::int64_t JsonValue::ToInt64() const {
  // Going through a double would lose digits beyond 2^53.
  if (const auto* integer = As<std::int64_t>()) return *integer;
  // A text must spell a whole number, so "2.5" is refused although the number 2.5 becomes 2.
  if (const auto* string = As<std::string>()) return ParseNumber<std::int64_t>(*string);
  const double rounded = std::nearbyint(ToDouble());
  // The upper bound is strict because 2^63 is one more than the largest int64_t. The negation also
  // catches NaN, for which both comparisons are false.
  if (!(rounded >= -0x1p63 && rounded < 0x1p63)) RefuseValue("a 64-bit integer");
  return static_cast<std::int64_t>(rounded);
}

double JsonValue::ToDouble() const {
  if (const auto* number = As<double>()) return *number;
  if (const auto* integer = As<std::int64_t>()) return static_cast<double>(*integer);
  if (const auto* decimal = As<Decimal>()) return decimal->Value;
  if (const auto* flag = As<bool>()) return *flag;
  if (const auto* string = As<std::string>()) return ParseNumber<double>(*string);
  if (!IsNull()) RefuseValue("a number");
  return 0;
}

bool JsonValue::operator==(const JsonValue& other) const {
  // The kinds must match too: the integer 1 differs from the double 1.0. Objects with the same
  // members in another order are unequal.
  return _value == other._value;
}

void RefuseValue(std::string_view wanted) {
  throw JsonMappingError(fmt::format("The value is not {}", wanted));
}

}  // namespace vorlix::dorrix
