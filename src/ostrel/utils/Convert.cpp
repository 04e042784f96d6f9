#include "ostrel/utils/Convert.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/runtime/Text.h"

namespace vorlix::Convert {
namespace {

template <class Number>
Number ParseNumber(const std::string& written) {
  std::string_view digits = text::Trim(written);
  // "+5" reaches the parser as "5", but "+-5" stays whole, because without its plus it would read
  // as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  if (const auto number = text::Parse<Number>(digits)) return *number;
  throw FormatError(fmt::format("\"{}\" is not a number of the kind wanted", written));
}

}  // namespace

const Json& Member(const Json& object, std::string_view name) {
  // Static, so that the reference returned for a missing name outlives the call.
  static const Json Absent;
  const auto member = object.find(std::string(name));
  return member == object.end() ? Absent : *member;
}

std::string ToText(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ToBool(const Json& value) {
  if (!value.is_string()) return ToDouble(value) != 0;
  const std::string word = text::ToLower(text::Trim(value.get_ref<const std::string&>()));
  if (word != "true" && word != "false") throw FormatError(fmt::format("{} is neither true nor false", value.dump()));
  return word == "true";
}

std::int64_t ToLong(const Json& value) {
  if (value.is_string()) return ParseNumber<std::int64_t>(value.get<std::string>());
  // An unsigned value of 2^63 or more would turn negative in `get`, so it goes through double
  // instead and fails the range check below.
  if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() >> 63)) {
    return value.get<std::int64_t>();
  }
  const double rounded = std::nearbyint(ToDouble(value));
  // The upper bound is exclusive because 2^63 is a double but no 64-bit integer; the negated form
  // also refuses NaN.
  if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throw FormatError(fmt::format("{} does not fit in 64 bits", rounded));
  return static_cast<std::int64_t>(rounded);
}

double ToDouble(const Json& value) {
  if (value.is_structured()) throw KindError("A list or an object is not a single value");
  if (value.is_string()) return ParseNumber<double>(value.get<std::string>());
  if (value.is_boolean()) return value.get<bool>();
  return value.is_null() ? 0 : value.get<double>();
}

}  // namespace vorlix::Convert
