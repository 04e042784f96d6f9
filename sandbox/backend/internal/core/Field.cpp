/*
 * Wraps one parsed JSON document in handles, each of which points at a value and carries the path
 * that leads to it. Parse makes the handle for the root, with an empty key. The member and list
 * readers derive further handles through Child, and the scalar readers turn a value into a C++
 * type. A value that does not fit ends in MustBe, which throws a BadField naming the path.
 */
#include "sandbox/backend/internal/core/Field.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace vorlix::sandbox::backend {

Field::Field(std::shared_ptr<const Json> value, std::string origin, std::string key)
    : _value(std::move(value)), _origin(std::move(origin)), _key(std::move(key)) {}

Field Field::Parse(std::string_view text, std::string origin) {
  try {
    return {std::make_shared<const Json>(ParseBoundedJson<Json>(text)), origin, ""};
  } catch (const BadJson& error) {
    throw BadField(fmt::format("{} is not valid JSON: {}", origin, error.what()));
  }
}

Field Field::Child(const Json& value, std::string key) const {
  // Shares ownership of the whole document while pointing at the inner value, so a child stays
  // valid after its parent is gone.
  return {{_value, &value}, _origin, std::move(key)};
}

std::string Field::KeyOf(std::string_view member) const {
  return fmt::format("{}{}{}", _key, _key.empty() ? "" : ".", member);
}

Field Field::operator[](std::string_view key) const {
  // A missing member becomes a handle to this null, which is static because the handle outlives
  // the call. Asking that handle for a member in turn throws.
  static const Json Absent;
  if (!_value->is_object()) MustBe("an object");
  const auto member = _value->find(std::string(key));
  return Child(member == _value->end() ? Absent : *member, KeyOf(key));
}

bool Field::Exists() const {
  return !_value->is_null();
}

std::string Field::Text() const {
  std::string text = TextOr("");
  if (text.empty()) MustBe("a text that is not empty");
  return text;
}

std::string Field::TextOr(std::string fallback) const {
  if (!Exists()) return fallback;
  if (!_value->is_string()) MustBe("a text");
  return _value->get<std::string>();
}

std::string Field::OneOf(std::span<const std::string_view> choices) const {
  // An absent value counts as an empty text, so it passes only where the choices include one.
  std::string text = TextOr("");
  if (std::ranges::count(choices, text) == 0) MustBe(fmt::format("one of {}", fmt::join(choices, ", ")));
  return text;
}

std::int64_t Field::Int(std::int64_t min, std::int64_t max) const {
  // NaN differs from itself, so a value that is not a number fails the first test below, just as
  // 2.5 does because it truncates to 2.
  const double number = _value->is_number() ? _value->get<double>() : NAN;
  if (number != std::trunc(number) || number < static_cast<double>(min) || number > static_cast<double>(max)) {
    MustBe(fmt::format("a whole number from {} to {}", min, max));
  }
  return static_cast<std::int64_t>(number);
}

double Field::Number() const {
  if (!_value->is_number() || *_value < 0) MustBe("a number that is not negative");
  return _value->get<double>();
}

bool Field::Flag() const {
  if (Exists() && !_value->is_boolean()) MustBe("true or false");
  return *_value == true;
}

std::vector<Field> Field::Items(std::size_t atLeast) const {
  if (!_value->is_array()) MustBe("a list");
  if (_value->size() < atLeast) MustBe(fmt::format("a list of at least {}", atLeast));
  std::vector<Field> items;
  // The size before the push is the item's index: the third item of "offers" gets the key
  // "offers[2]".
  for (const Json& item : *_value) items.push_back(Child(item, fmt::format("{}[{}]", _key, items.size())));
  return items;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
  if (!_value->is_object()) MustBe("an object");
  std::vector<std::pair<std::string, Field>> members;
  // Each member as it stands: finding it again by its key would search those before it.
  for (const auto& member : _value->items()) {
    members.emplace_back(member.key(), Child(member.value(), KeyOf(member.key())));
  }
  return members;
}

const Field& Field::UniqueBy(std::string_view key) const {
  std::set<std::string> seen;
  for (const Field& item : Items()) {
    // Of two equal texts the later item is blamed. An item whose text is absent or empty is
    // already refused by Text.
    if (!seen.insert(item[key].Text()).second) item[key].MustBe("unique");
  }
  return *this;
}

void Field::MustBe(std::string_view expected) const {
  throw BadField(_key.empty() ? fmt::format("{} must be {}", _origin, expected)
                              : fmt::format("{}: \"{}\" must be {}", _origin, _key, expected));
}

}  // namespace vorlix::sandbox::backend
