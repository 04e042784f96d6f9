// The tree of plain values that JSON text is read into and written from.
#pragma once

#include <concepts>
#include <cstdint>
#include <variant>

#include "dorrix/json/OrderedMap.h"

namespace vorlix::dorrix {

class JsonValue;
using JsonList = std::vector<JsonValue>;
using JsonMap = OrderedMap<JsonValue>;

/// A value that does not fit where it is wanted.
class JsonMappingError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// A number that came with a point and a capital exponent. It is written back as a string, in plain digits.
struct Decimal {
  double Value = 0;

  bool operator==(const Decimal&) const = default;
};

class JsonValue {
public:
  JsonValue();
  JsonValue(std::nullptr_t);
  /// A template, so that a pointer does not pass for a flag.
  template <std::same_as<bool> Flag>
  JsonValue(Flag flag) : _value(flag) {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  JsonValue(Integer number) : _value(static_cast<std::int64_t>(number)) {}
  JsonValue(char character);
  /// Keeps the digits that the float shows: 0.1f is written "0.1".
  JsonValue(float number);
  JsonValue(double number);
  JsonValue(Decimal number);
  JsonValue(const char* text);
  JsonValue(std::string_view text);
  JsonValue(std::string text);
  JsonValue(JsonList list);
  JsonValue(JsonMap map);

  // Out of line, so that the variant's machinery is compiled once.
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  ~JsonValue();

  bool IsNull() const { return _value.index() == 0; }

  /// The value if it is of exactly that kind: bool, std::int64_t, double, Decimal, std::string, JsonList or JsonMap.
  template <class Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&_value);
  }
  template <class Kind>
  Kind* As() {
    return std::get_if<Kind>(&_value);
  }

  /// The member of an object; a null value when this is no object or lacks the key.
  const JsonValue& operator[](std::string_view key) const;

  /// The text form: a string without its quotes, "True" or "False", "" for null, compact JSON for a list or an object.
  std::string ToString() const;

  // These take numbers, flags and texts that spell one; null is zero. A fraction rounds to the nearest integer, ties to
  // even. Anything else is a `JsonMappingError`.
  bool ToBool() const;
  int ToInt() const;
  std::int64_t ToInt64() const;
  double ToDouble() const;

  bool operator==(const JsonValue& other) const;

private:
  std::variant<std::monostate, bool, std::int64_t, double, Decimal, std::string, JsonList, JsonMap> _value;
};

/// Throws the `JsonMappingError` for a value that is not `wanted`, such as "a number". It never quotes the value.
[[noreturn]] void RefuseValue(std::string_view wanted);

}  // namespace vorlix::dorrix
