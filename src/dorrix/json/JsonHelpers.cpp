#include "dorrix/json/JsonHelpers.h"

#include "platform/storage/Files.h"

namespace vorlix::dorrix::JsonHelpers {

std::optional<JsonMap> Deserialize(std::string_view json) {
  JsonValue value = JsonParser::Deserialize(json);
  if (auto* const object = value.As<JsonMap>()) return std::move(*object);
  return std::nullopt;
}

JsonMap ParseFile(const std::filesystem::path& file) {
  const auto json = files::Read(file);
  if (!json) throw std::runtime_error("Cannot read " + file.string());
  return AutoDeserialize<JsonMap>(*json);
}

void SerializeToFile(const JsonValue& value, const std::filesystem::path& file) {
  files::Write(file, JsonParser::Serialize(value));
}

}  // namespace vorlix::dorrix::JsonHelpers
