// The device's registration over the backend's client.
#pragma once

#include "dorrix/devices/DorrixDevicesClient.h"
#include "ostrel/network_devices/INetworkDevicesService.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

class DORRIXTools;
class DorrixUtil;

class NetworkDevicesService final : public INetworkDevicesService {
public:
  static constexpr Seconds RetryDelay = 10s;

  NetworkDevicesService(const dorrix::DorrixContext& backend, DORRIXTools& tools, DorrixUtil& util, FrameLoop& loop);

  std::string DeviceId() const override;
  void RegisterDevice(const DeviceInfoModel& deviceInfo, Action callback) override;
  void LinkDevice(const std::string& sessionToken, Action callback) override;
  bool Registered() const override { return _registered; }

private:
  void Register(dorrix::DevicesV1DeviceModel device, Action callback);

  dorrix::DorrixDevicesClient _client;
  DORRIXTools& _tools;
  DorrixUtil& _util;
  FrameLoop& _loop;
  bool _registered = false;
  Subscription _retry;
};

}  // namespace vorlix
