// Writes JSON straight to text. Every move sends each player a snapshot of some hundred values, for which building a
// tree first would cost more than all the rest of the server.
#pragma once

#include <concepts>
#include <functional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace vorlix::sandbox::match {

class JsonObject {
public:
  /// Takes a boolean, a finite number, UTF-8 text, another object, or a list of these.
  template <class Value>
  JsonObject& Add(std::string_view key, const Value& value) {
    _members.append(_members.empty() ? "\"" : ",\"").append(key).append("\":");
    Write(_members, value);
    return *this;
  }

  std::string Text() const { return TextOf(*this); }

  template <class Value>
  static std::string TextOf(const Value& value) {
    std::string text;
    Write(text, value);
    return text;
  }

private:
  template <class Value>
  static void Write(std::string& text, const Value& value) {
    if constexpr (std::same_as<Value, bool>) {
      text += value ? "true" : "false";
    } else if constexpr (std::integral<Value>) {
      WriteInteger(text, value);
    } else if constexpr (std::floating_point<Value>) {
      WriteReal(text, value);
    } else if constexpr (std::convertible_to<Value, std::string_view>) {
      WriteString(text, value);
    } else if constexpr (std::same_as<Value, JsonObject>) {
      text.append("{").append(value._members).append("}");
    } else {
      text += '[';
      for (const char* separator = ""; const auto& item : value) Write(text += std::exchange(separator, ","), item);
      text += ']';
    }
  }

  static void WriteInteger(std::string& text, std::int64_t number);
  static void WriteReal(std::string& text, double number);
  static void WriteString(std::string& text, std::string_view string);

  std::string _members;
};

/// What `convert` makes of each item.
template <class Items, class Convert>
auto ListOf(const Items& items, Convert convert) {
  std::vector<std::decay_t<std::invoke_result_t<Convert, std::ranges::range_reference_t<const Items>>>> list;
  for (const auto& item : items) list.push_back(std::invoke(convert, item));
  return list;
}

}  // namespace vorlix::sandbox::match
