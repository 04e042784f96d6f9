// Models, lists and maps to JSON and back. What cannot be mapped is a `JsonMappingError`; a missing key never is.
#pragma once

#include <filesystem>

#include "dorrix/json/JsonParser.h"
#include "dorrix/json/JsonSchema.h"

namespace vorlix::dorrix::JsonHelpers {

/// The value as a tree, for example to put a model into a free-form map.
template <class T>
JsonValue JsonPreSerialize(const T& value) {
  return JsonConverter<T>::Write(value);
}

template <class T>
std::string Serialize(const T& value) {
  return JsonParser::Serialize(JsonPreSerialize(value));
}

/// Nothing when the text is not a JSON object.
std::optional<JsonMap> Deserialize(std::string_view json);

/// Reads a T from a tree, such as a member of a free-form map. Null is no T.
template <class T>
T FromTree(JsonValue tree) {
  if (tree.IsNull()) RefuseValue("there, or not well-formed JSON");
  T value{};
  JsonConverter<T>::Read(tree, value);
  return value;
}

template <class T>
T AutoDeserialize(std::string_view json) {
  return FromTree<T>(JsonParser::Deserialize(json));
}

/// The object that a file holds.
JsonMap ParseFile(const std::filesystem::path& file);
void SerializeToFile(const JsonValue& value, const std::filesystem::path& file);

}  // namespace vorlix::dorrix::JsonHelpers
