/*
 * Looks up typed values by dotted path in a JSON document that does not change once it is built.
 * The typed getters go through Find: an absent key gives the fallback, a wrong type throws. Copies
 * share one document, and layering builds a new one.
 */
#include "platform/storage/Settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace vorlix {
namespace {

[[noreturn]] void Refuse(std::string_view key, std::string_view expected) {
  throw UsageError(fmt::format("The setting \"{}\" must be {}", key, expected));
}

}  // namespace

// An empty object, not a null: Find refuses a root that is no object instead of reporting the key
// absent.
Settings::Settings() : Settings(Json::object()) {}

Settings::Settings(Json values) : _values(std::make_shared<const Json>(std::move(values))) {}

Settings Settings::Load(const std::filesystem::path& file) {
  const auto text = files::Read(file);
  if (!text) throw UsageError(fmt::format("Cannot read the settings file {}", file.string()));
  try {
    Json values = Json::parse(*text);
    if (values.is_object()) return Settings(std::move(values));
  } catch (const Json::parse_error& error) {
    // Not the parser's own message, which quotes the file: it may hold secrets.
    throw UsageError(fmt::format("The settings file {} is not valid JSON (at byte {})", file.string(), error.byte));
  }
  throw UsageError(fmt::format("The settings file {} must hold one JSON object", file.string()));
}

// Walks one member per segment; a null member counts as absent. With port 1, "server.port.x" is
// refused naming "server.port", the part walked so far. The pointer leads into the shared
// document, so it must not outlive the last Settings holding that.
const Json* Settings::Find(std::string_view key) const {
  const Json* value = _values.get();
  std::string walked;
  for (const std::string& name : text::Split(key, '.')) {
    if (!value->is_object()) Refuse(walked, "an object");
    const auto member = value->find(name);
    if (member == value->end() || member->is_null()) return nullptr;
    value = &*member;
    walked += walked.empty() ? name : "." + name;
  }
  return value;
}

std::string Settings::GetString(std::string_view key, std::string fallback) const {
  const Json* const value = Find(key);
  if (value && !value->is_string()) Refuse(key, "a text");
  return value ? value->get<std::string>() : std::move(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const Json* const value = Find(key);
  // Both 80.0, a float, and 3000000000, too large for a 32-bit int, are refused rather than
  // converted.
  if (value && !(value->is_number_integer() && std::in_range<int>(value->get<std::int64_t>()))) {
    Refuse(key, "a whole number");
  }
  return value ? value->get<int>() : fallback;
}

double Settings::GetNumber(std::string_view key, double fallback) const {
  const Json* const value = Find(key);
  if (value && !value->is_number()) Refuse(key, "a number");
  return value ? value->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  const Json* const value = Find(key);
  if (value && !value->is_boolean()) Refuse(key, "true or false");
  return value ? value->get<bool>() : fallback;
}

Settings Settings::With(const Settings& overrides) const {
  Json merged = *_values;
  // Objects merge member by member, while arrays and plain values are replaced whole. A null in
  // the overrides removes the key, so its getter returns the fallback again.
  merged.merge_patch(*overrides._values);
  return Settings(std::move(merged));
}

}  // namespace vorlix
