/*
 * Loads a JSON object into a typed map at construction and serves reads from memory. Setting or
 * deleting alters the map and marks it changed. Save, which the destructor also calls, then writes
 * the whole map back.
 */
#include "platform/storage/Preferences.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/Console.h"
#include "platform/runtime/Json.h"
#include "platform/storage/Files.h"

namespace vorlix {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  const auto text = files::Read(_file);
  if (!text) return;
  const Json stored = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) {
    const std::string aside = _file.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(_file, aside, ignored);
    Console::LogWarning(fmt::format("The preferences could not be read and were moved to {}", aside));
    return;
  }
  // Booleans, nulls, arrays and nested objects match none of the three tests, so they are dropped
  // here and vanish from the file at the next write.
  for (const auto& [key, value] : stored.get_ref<const Json::object_t&>()) {
    if (value.is_number_integer()) _values[key] = value.get<int>();
    if (value.is_number_float()) _values[key] = value.get<float>();
    if (value.is_string()) _values[key] = value.get<std::string>();
  }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = _values.find(key);
  const T* const value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  _values[std::string(key)] = std::move(value);
  _changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
  // Or-ing keeps an earlier unsaved change when the key is absent.
  _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
  _values.clear();
  _changed = true;
}

void Preferences::Save() {
  // The flag is cleared before the write, so a failure warns once and is tried again only after
  // another change.
  if (!std::exchange(_changed, false)) return;
  Json stored = Json::object();
  // A float 1 is written as 1.0, so it is parsed as a float again.
  for (const auto& [key, value] : _values) std::visit([&](const auto& held) { stored[key] = held; }, value);
  try {
    // Invalid UTF-8 is replaced, since the strict handler would throw a type_error, which the
    // catch below does not take.
    files::Write(_file, stored.dump(2, ' ', false, Json::error_handler_t::replace), files::Access::OwnerOnly);
  } catch (const std::system_error& error) {
    Console::LogWarning(fmt::format("The preferences were not saved: {}", error.what()));
  }
}

}  // namespace vorlix
