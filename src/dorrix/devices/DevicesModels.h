// The bodies that the devices service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

struct DevicesV1DeviceInfoModel {
  Text platform;
  Text model;
  Text hardware;
  Text device;
  Text manufacturer;
  Text appVersion;
  Text osVersion;
  std::optional<bool> jailbroken;
  Text macAddress;
  Text imei;
  Text ipAddress;
  Text webUserAgent;
  Text iosVendorId;
  Text iosAdvertisingId;
  Text androidId;
  Text androidAdvertisingId;
  Text pushToken;
  Text country;
  Text language;
  Text utcOffset;
  std::optional<double> batteryLevel;
  Text deviceName;
  Text deviceType;
  std::optional<int> graphicsMemorySize;
  std::optional<int> maxCubemapSize;
  std::optional<int> maxTextureSize;
  Text npotSupport;
  Text operatingSystemFamily;
  std::optional<int> processorCount;
  std::optional<int> processorFrequency;
  Text processorType;
  std::optional<int> supportedRenderTargetCount;
  std::optional<bool> supports2DArrayTextures;
  std::optional<bool> supports32bitsIndexBuffer;
  std::optional<bool> supports3DRenderTextures;
  std::optional<bool> supports3DTextures;
  std::optional<bool> supportsAccelerometer;
  std::optional<bool> supportsAudio;
  std::optional<bool> supportsVibration;
  std::optional<int> systemMemorySize;
  JSON_FIELDS(platform, model, hardware, device, manufacturer, appVersion, osVersion, jailbroken, macAddress, imei,
              ipAddress, webUserAgent, iosVendorId, iosAdvertisingId, androidId, androidAdvertisingId, pushToken,
              country, language, utcOffset, batteryLevel, deviceName, deviceType, graphicsMemorySize, maxCubemapSize,
              maxTextureSize, npotSupport, operatingSystemFamily, processorCount, processorFrequency, processorType,
              supportedRenderTargetCount, supports2DArrayTextures, supports32bitsIndexBuffer, supports3DRenderTextures,
              supports3DTextures, supportsAccelerometer, supportsAudio, supportsVibration, systemMemorySize)
};

struct DevicesV1DeviceModel {
  Text id;
  Text internalDeviceId;
  Nullable<DevicesV1DeviceInfoModel> info;
  JSON_FIELDS(id, internalDeviceId, info)
};

struct DevicesV1DevicesResponseModel {
  Text id;
  JSON_FIELDS(id)
};

struct DevicesV1UserDevicesRequestModel {
  List<std::string> userIds;
  int limit = 0;
  JSON_FIELDS(userIds, limit)
};

struct DevicesV1UserDevicesModel {
  Text userId;
  List<DevicesV1DeviceModel> devices;
  JSON_FIELDS(userId, devices)
};

using DevicesV1UserDevicesResponseModel = std::vector<DevicesV1UserDevicesModel>;

}  // namespace vorlix::dorrix
