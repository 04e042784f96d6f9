// The devices service: the devices that the game runs on, and their links to users.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/devices/DevicesModels.h"

namespace vorlix::dorrix {

struct DeviceIdPath {
  Text deviceId;
  PATH_FIELDS(deviceId)
};

struct DorrixDevices : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "devices", .Escaping = PathEscaping::Segment};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsApp<DevicesV1DevicesResponseModel(DevicesV1DeviceModel)> register_{this,
      {"register", Post, "/devices/v1/register"}};
  /// Links the device to the user of the session.
  AsUser<DevicesV1DevicesResponseModel(DeviceIdPath)> link{this,
      {"link", Get, "/devices/v1/link/{deviceId}"}};
  AsApp<DevicesV1UserDevicesResponseModel(DevicesV1UserDevicesRequestModel)> userDevices{this,
      {"userDevices", Post, "/devices/v1/userDevices"}};
  AsApp<DevicesV1DeviceModel(UserIdPath)> lastUserDevice{this,
      {"lastUserDevice", Get, "/devices/v1/lastUserDevice/{userId}"}};
  AsMaster<DevicesV1DeviceModel(DeviceIdPath)> deviceHandler{this,
      {"deviceHandler", Get, "/devices/v1/device/{deviceId}"}};
  // clang-format on
};

using DorrixDevicesClient = ServiceClient<DorrixDevices>;

}  // namespace vorlix::dorrix
