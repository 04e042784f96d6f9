// JSON text to a tree of values and back. Its rules for numbers are the backend's, not those of general JSON.
#pragma once

#include "dorrix/json/JsonValue.h"

namespace vorlix::dorrix {

namespace JsonParser {

/// A text nested deeper than this is malformed as a whole.
inline constexpr int MaxDepth = 128;

/// Never throws: a malformed object, array or word is null, and what follows the first value is ignored.
///
/// A number without a point is a 64-bit integer; one with a point and an "E" is a `Decimal`; any other is a double
/// without an exponent. What does not parse as its kind (1E5, 1.5e3) is that kind's zero.
JsonValue Deserialize(std::string_view json);

/// Compact, and all ASCII.
std::string Serialize(const JsonValue& value);

}  // namespace JsonParser

namespace JsonFormatter {

/// An indented rendering for people to read; it is not JSON.
std::string FormatJson(const JsonMap& jsonData);

}  // namespace JsonFormatter

namespace StringParser {

/// One string literal with its escapes resolved and its quotes kept.
std::string ParseJson(std::string_view jsonString);

}  // namespace StringParser

}  // namespace vorlix::dorrix
