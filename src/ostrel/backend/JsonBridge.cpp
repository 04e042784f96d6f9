#include "ostrel/backend/JsonBridge.h"

#include <nlohmann/json.hpp>

namespace vorlix {

Json ToJson(const dorrix::JsonValue& value) {
  if (const auto* flag = value.As<bool>()) return *flag;
  if (const auto* integer = value.As<std::int64_t>()) return *integer;
  if (const auto* text = value.As<std::string>()) return *text;
  if (const auto* map = value.As<dorrix::JsonMap>()) return ToJson(*map);
  if (const auto* list = value.As<dorrix::JsonList>()) {
    Json array = Json::array();
    for (const dorrix::JsonValue& item : *list) array.push_back(ToJson(item));
    return array;
  }
  return value.IsNull() ? Json() : Json(value.ToDouble());
}

Json ToJson(const dorrix::JsonMap& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map) object[key] = ToJson(value);
  return object;
}

dorrix::JsonValue ToSdkValue(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_object()) return ToSdkMap(value);
  if (!value.is_array()) return nullptr;
  dorrix::JsonList list;
  for (const Json& item : value) list.push_back(ToSdkValue(item));
  return list;
}

dorrix::JsonMap ToSdkMap(const Json& object) {
  dorrix::JsonMap map;
  if (!object.is_object()) return map;
  for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) map.Append(key, ToSdkValue(value));
  return map;
}

}  // namespace vorlix
