// Hears of a room's being requested, started and left.
#pragma once

#include <string>

#include "ostrel/utils/Payload.h"

namespace vorlix {

class IRoomAnalyticsService {
public:
  virtual ~IRoomAnalyticsService() = default;

  virtual void SetCommonData(const std::string& roomId, const std::string& from, const std::string& trigger,
                             const std::string& eventGroup, Payload extraData) = 0;
  virtual void FireRoomRequested() = 0;
  virtual void FireRoomStarted(int loadMs) = 0;
  virtual void FireRoomExited() = 0;
};

}  // namespace vorlix
