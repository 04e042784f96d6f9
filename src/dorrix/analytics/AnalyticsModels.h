// The bodies that the analytics service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

/// One event. It is signed as the app: the player's session token travels inside it.
struct AnalyticEventRequestModelV1 {
  Text eventGroup;
  Text eventCode;
  Text eventSubCode;
  Text uuid;
  IsoTime timestamp;
  Text sessionToken;
  Text deviceId;
  Text appVersion;
  Map eventAttributes;
  JSON_FIELDS(eventGroup, eventCode, eventSubCode, uuid, timestamp, sessionToken, deviceId, appVersion, eventAttributes)
};

}  // namespace vorlix::dorrix
