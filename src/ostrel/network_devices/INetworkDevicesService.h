// Makes this device known to the backend, and ties it to the player.
#pragma once

#include <string>

#include "platform/runtime/Callback.h"

namespace vorlix {

struct DeviceInfoModel;

class INetworkDevicesService {
public:
  virtual ~INetworkDevicesService() = default;

  virtual std::string DeviceId() const = 0;
  /// Calls back after the first attempt, whatever its outcome, and tries on in the background until it succeeds.
  virtual void RegisterDevice(const DeviceInfoModel& deviceInfo, Action callback) = 0;
  /// Calls back on success and on failure alike.
  virtual void LinkDevice(const std::string& sessionToken, Action callback) = 0;
  virtual bool Registered() const = 0;
};

}  // namespace vorlix
