#include "ostrel/network_devices/NetworkDevicesService.h"

#include <nlohmann/json.hpp>

#include "dorrix/json/JsonHelpers.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/DorrixUtil.h"
#include "ostrel/backend/JsonBridge.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

/// Each member of the backend's record is the device record's of the same name, with a small first letter.
dorrix::DevicesV1DeviceInfoModel ToBackendRecord(const DeviceInfoModel& deviceInfo) {
  dorrix::JsonMap members;
  for (const auto& [name, value] : ToSdkMap(deviceInfo.ToJson())) {
    members.Append(text::ToLower(name.substr(0, 1)) + name.substr(1), value);
  }
  return dorrix::JsonHelpers::FromTree<dorrix::DevicesV1DeviceInfoModel>(std::move(members));
}

}  // namespace

NetworkDevicesService::NetworkDevicesService(const dorrix::DorrixContext& backend, DORRIXTools& tools, DorrixUtil& util,
                                             FrameLoop& loop)
    : _client(backend), _tools(tools), _util(util), _loop(loop) {}

std::string NetworkDevicesService::DeviceId() const {
  return "ANDROID_ID:" + _util.GetDeviceId();
}

void NetworkDevicesService::RegisterDevice(const DeviceInfoModel& deviceInfo, Action callback) {
  Register({.id = DeviceId(), .info = ToBackendRecord(deviceInfo)}, std::move(callback));
}

void NetworkDevicesService::LinkDevice(const std::string& sessionToken, Action callback) {
  _client.link({.deviceId = DeviceId()}, sessionToken, _tools.Judged(callback, callback));
}

void NetworkDevicesService::Register(dorrix::DevicesV1DeviceModel device, Action callback) {
  const auto registered = [=, this] {
    Call(callback);
    _registered = true;
  };
  const auto failed = [=, this] {
    Call(callback);
    _retry = _loop.After(RetryDelay, [=, this] { Register(device, {}); });
  };
  _client.register_(device, _tools.Judged(registered, failed));
}

}  // namespace vorlix
