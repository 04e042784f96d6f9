#include "dorrix/json/JsonSchema.h"

#include <fmt/format.h>

namespace vorlix::dorrix {

std::string_view JsonSchema::TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(std::min(name.size() + 1, names.size()));
  return text::Trim(name);
}

void JsonSchema::AddField(std::string_view name, const void* field, JsonMarks marks, Reader read, Writer write) {
  std::string key =
      marks.Key.empty() ? text::ToLower(name.substr(0, 1)).append(name.substr(1)) : std::string(marks.Key);
  for (const Field& earlier : _fields) {
    if (earlier.key == key) throw JsonMappingError(fmt::format("Two fields have the key \"{}\"", key));
  }
  const std::ptrdiff_t offset = static_cast<const std::byte*>(field) - _specimen;
  _fields.push_back({std::move(key), offset, std::move(marks.DefaultValue), read, write});
}

void JsonSchema::Read(JsonValue& object, void* model) const {
  JsonMap& members = RequireObject(object);
  for (const Field& field : _fields) {
    JsonValue* const member = members.Find(field.key);
    JsonValue fallback = member ? nullptr : field.defaultValue;
    try {
      field.read(member ? *member : fallback, static_cast<std::byte*>(model) + field.offset);
    } catch (const JsonMappingError& error) {
      throw JsonMappingError(fmt::format("{}: {}", field.key, error.what()));
    }
  }
}

JsonValue JsonSchema::Write(const void* model) const {
  JsonMap members;
  for (const Field& field : _fields) {
    JsonValue value = field.write(static_cast<const std::byte*>(model) + field.offset);
    if (!value.IsNull()) members.Append(field.key, std::move(value));
  }
  return members;
}

JsonList& RequireList(JsonValue& value) {
  if (auto* const list = value.As<JsonList>()) return *list;
  RefuseValue("a JSON array");
}

JsonMap& RequireObject(JsonValue& value) {
  if (auto* const object = value.As<JsonMap>()) return *object;
  RefuseValue("a JSON object");
}

void PlainJsonConverter::Read(JsonValue& value, std::string& target) {
  auto* const string = value.As<std::string>();
  target = string ? std::move(*string) : value.ToString();
}

void PlainJsonConverter::Read(JsonValue& value, DateTime& target) {
  const auto* const ticks = value.As<std::int64_t>();
  const auto date = ticks ? DateTime::FromTicks(*ticks) : DateTime::Parse(value.ToString());
  if (!date) RefuseValue("a date");
  target = *date;
}

void PlainJsonConverter::Read(JsonValue& value, IsoTime& target) {
  target = DateTime::Parse(value.ToString()).value_or(DateTime());
}

void PlainJsonConverter::Read(JsonValue& value, TimeSpan& target) {
  const auto* const ticks = value.As<std::int64_t>();
  if (!ticks) RefuseValue("a tick count");
  target = TimeSpan{*ticks};
}

void PlainJsonConverter::Read(JsonValue& value, Version& target) {
  target.Parts.clear();
  for (const std::string& part : text::Split(value.ToString(), '.')) {
    target.Parts.push_back(text::Parse<int>(part).value_or(-1));
  }
  const auto& parts = target.Parts;
  if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0) RefuseValue("a version");
}

JsonValue PlainJsonConverter::Write(const Version& version) {
  return fmt::format("{}", fmt::join(version.Parts, "."));
}

}  // namespace vorlix::dorrix
