// The tasks that register the device, and keep its screen awake at the table.
#pragma once

#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/device/IKeepAliveService.h"
#include "ostrel/network_devices/INetworkDevicesService.h"
#include "ostrel/orchestration/AbstractTask.h"

namespace vorlix {

/// Completes after the first attempt; start-up does not wait for the retries.
class SendDeviceInfoToDorrixTask final : public TimedAbstractTask {
public:
  SendDeviceInfoToDorrixTask(IDeviceInfoService& deviceInfo, INetworkDevicesService& devices)
      : _deviceInfo(deviceInfo), _devices(devices) {}

  void Execute() override {
    TimedAbstractTask::Execute();
    _devices.RegisterDevice(_deviceInfo.GetDeviceInfo(), Completion());
  }

private:
  IDeviceInfoService& _deviceInfo;
  INetworkDevicesService& _devices;
};

class SetKeepAliveTask : public TimedAbstractTask {
public:
  void Execute() override {
    TimedAbstractTask::Execute();
    _service.SetKeepAlive(_keepAlive);
    Complete();
  }

protected:
  SetKeepAliveTask(bool keepAlive, IKeepAliveService& service) : _keepAlive(keepAlive), _service(service) {}

private:
  bool _keepAlive;
  IKeepAliveService& _service;
};

struct StartKeepAliveTask final : SetKeepAliveTask {
  explicit StartKeepAliveTask(IKeepAliveService& service) : SetKeepAliveTask(true, service) {}
};

struct StopKeepAliveTask final : SetKeepAliveTask {
  explicit StopKeepAliveTask(IKeepAliveService& service) : SetKeepAliveTask(false, service) {}
};

}  // namespace vorlix
