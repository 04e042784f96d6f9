/*
 * Wraps a client's parsed JSON so that a chain of lookups needs no checks in between: a missing
 * step yields an empty Input, and a lookup in that is empty again. An Input taken from another
 * shares ownership of the whole document.
 */
#include "sandbox/match/internal/Input.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Json.h"
#include "platform/runtime/Text.h"

namespace vorlix::sandbox::match {

Input Input::Parse(std::string_view text) {
  try {
    return Input(std::make_shared<const nlohmann::json>(ParseBoundedJson<nlohmann::json>(text)));
  } catch (const BadJson&) {
    return Input();
  }
}

Input::operator bool() const {
  return _value && !_value->is_null() && !_value->is_discarded();
}

Input Input::operator[](std::string_view key) const {
  // The aliasing pointer aims at the member but keeps the whole document alive, so the result may
  // outlive the Input that it came from.
  return _value && _value->contains(key) ? Input(Value(_value, &_value->at(key))) : Input();
}

std::vector<Input> Input::Items() const {
  std::vector<Input> items;
  if (!_value || !_value->is_array()) return items;
  for (const auto& item : *_value) items.push_back(Input(Value(_value, &item)));
  return items;
}

std::map<std::string, std::string> Input::TextMembers() const {
  std::map<std::string, std::string> members;
  if (!_value || !_value->is_object()) return members;
  for (const auto& [key, value] : _value->items()) {
    if (value.is_string()) members.emplace(key, value.get<std::string>());
  }
  return members;
}

std::string Input::Text() const {
  return _value && _value->is_string() ? _value->get<std::string>() : "";
}

std::optional<std::int64_t> Input::Integer() const {
  // Both forms go through one parser: the number 7 is dumped to its digits, while 7.5 falls
  // through to Text(), which gives an empty string.
  return text::Parse<std::int64_t>(_value && _value->is_number_integer() ? _value->dump() : Text());
}

bool Input::IsTrue() const {
  return _value && _value->is_boolean() && _value->get<bool>();
}

}  // namespace vorlix::sandbox::match
