// Keeps the facts of the last room request. It reports nothing: the table's own signals cover a visit.
#pragma once

#include <optional>

#include "modules/rooms/IRoomAnalyticsService.h"

namespace vorlix {

class RoomAnalyticsService final : public IRoomAnalyticsService {
public:
  void SetCommonData(const std::string& roomId, const std::string& from, const std::string& trigger,
                     const std::string& eventGroup, Payload extraData) override {
    EventGroup = eventGroup;
    StartedLoadMs.reset();
    CommonData = {{"room_id", roomId}, {"from_where", from}, {"trigger", trigger}};
    ExtendedData = std::move(extraData);
    for (const auto& [key, value] : CommonData) ExtendedData.Set(key, value);
  }

  void FireRoomRequested() override {}
  void FireRoomStarted(int loadMs) override { StartedLoadMs = loadMs; }
  void FireRoomExited() override {}

  std::string EventGroup;
  Payload CommonData;
  /// The request's payload, with the common data on top.
  Payload ExtendedData;
  /// How long the requested room took to start, once it has.
  std::optional<int> StartedLoadMs;
};

}  // namespace vorlix
