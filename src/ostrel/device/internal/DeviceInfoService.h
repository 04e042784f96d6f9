// Fills the device record from the native side, the platform and the build's files.
#pragma once

#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/device/INativeInterface.h"
#include "platform/device/IDevice.h"
#include "platform/device/NetworkAdapters.h"
#include "platform/net/Http.h"
#include "platform/runtime/Clock.h"
#include "platform/storage/Files.h"

namespace vorlix {

class DeviceInfoService final : public IDeviceInfoService {
public:
  DeviceInfoService(INativeInterface& nativeInterface, const IDevice& device, const INetworkAdapters& adapters,
                    const IClock& clock, const DataFolders& folders, IHttpClient& http);

  const DeviceInfoModel& GetDeviceInfo() const override { return _deviceInfo; }

private:
  void TakeSystemInfo(const Json& systemInfo);
  void TakeAddresses(const INetworkAdapters& adapters);
  void TakeFacts(const DeviceFacts& facts);
  void ReadBuildNumber(const std::filesystem::path& file, IHttpClient& http);

  DeviceInfoModel _deviceInfo;
  Subscription _buildNumberRequest;
};

}  // namespace vorlix
