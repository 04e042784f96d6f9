// Reads a loosely typed value of the backend (an attribute, a configuration value) as the type that is wanted.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/runtime/Json.h"

namespace vorlix::Convert {

/// A text that does not spell the wanted type, or a number too large for it.
class FormatError : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

/// A list or an object where a single value is wanted.
class KindError : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

/// The object's member of that name; null when there is none, or when `object` is no object.
const Json& Member(const Json& object, std::string_view name);

/// Null gives the empty text, a bool "True" or "False", a list or an object its JSON.
std::string ToText(const Json& value);

/// Null gives false and 0. Texts may have blanks around them.
bool ToBool(const Json& value);
/// A fraction is rounded to the nearest integer, halves to the even one.
std::int64_t ToLong(const Json& value);
double ToDouble(const Json& value);

}  // namespace vorlix::Convert
