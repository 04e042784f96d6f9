// Between the SDK's free-form values and the general JSON that the game's records hold.
#pragma once

#include "dorrix/json/JsonValue.h"
#include "platform/runtime/Json.h"

namespace vorlix {

Json ToJson(const dorrix::JsonValue& value);
Json ToJson(const dorrix::JsonMap& map);

dorrix::JsonValue ToSdkValue(const Json& value);
/// Empty for anything but an object.
dorrix::JsonMap ToSdkMap(const Json& object);

}  // namespace vorlix
