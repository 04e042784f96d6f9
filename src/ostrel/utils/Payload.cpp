/*
 * Keeps named values in a list searched from the front, and writes them as text or JSON by trying
 * the four basic stored kinds in turn.
 */
#include "ostrel/utils/Payload.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/runtime/TypeName.h"

namespace vorlix {

std::string PayloadValue::ToString() const {
  if (const auto text = As<std::string>()) return *text;
  if (const auto integer = As<std::int64_t>()) return std::to_string(*integer);
  if (const auto number = As<double>()) return fmt::to_string(*number);
  if (const auto flag = As<bool>()) return *flag ? "True" : "False";
  return HasValue() ? TypeName(_value.type()) : "";
}

Json PayloadValue::ToJson() const {
  if (const auto text = As<std::string>()) return *text;
  if (const auto integer = As<std::int64_t>()) return *integer;
  if (const auto number = As<double>()) return *number;
  if (const auto flag = As<bool>()) return *flag;
  // A value of another type becomes null, so its key still shows in the payload's JSON.
  return nullptr;
}

Payload::Payload(std::initializer_list<Entry> entries) {
  // Going through Set means a key listed twice keeps its first place and takes its last value.
  for (const Entry& entry : entries) Set(entry.Key, entry.Value);
}

void Payload::Set(std::string key, PayloadValue value) {
  const auto entry = std::ranges::find(_entries, key, &Entry::Key);
  if (entry == _entries.end()) {
    _entries.push_back({std::move(key), std::move(value)});
  } else {
    entry->Value = std::move(value);
  }
}

// The pointer leads into the vector, so a later Set that adds a key can invalidate it.
const PayloadValue* Payload::Find(std::string_view key) const {
  const auto entry = std::ranges::find(_entries, key, &Entry::Key);
  return entry == _entries.end() ? nullptr : &entry->Value;
}

Json Payload::ToJson() const {
  // Made an object up front, so that an empty payload gives {} and not null.
  Json object = Json::object();
  for (const auto& [key, value] : _entries) object[key] = value.ToJson();
  return object;
}

}  // namespace vorlix
