// The one record that describes the device and the build. It is filled once and never refreshed.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/runtime/Json.h"

namespace vorlix {

/// An offset from universal time as a time span is written: "-05:00:00".
std::string UtcOffsetText(std::chrono::seconds offset);

struct DeviceInfoModel {
  /// From the native system info, and empty where that does not tell.
  std::string Platform;
  std::string Model;
  std::string Hardware;
  std::string Device;
  std::string Manufacturer;
  std::string OsVersion;
  std::string WebUserAgent;
  std::string AndroidId;
  std::string AndroidAdvertisingId;
  std::string Country;
  std::string Language;
  bool Jailbroken = false;

  std::string AppVersion;
  std::string BuildNumber;
  std::string MacAddress;
  std::string IpAddress;
  std::string PushToken;
  /// "[-]hh:mm:ss".
  std::string UtcOffset;

  /// Not to be had on this platform.
  std::optional<std::string> Imei;
  std::optional<std::string> IosVendorId;
  std::optional<std::string> IosAdvertisingId;

  /// From 0 to 1; -1 when unknown.
  double BatteryLevel = -1;
  std::string DeviceName;
  std::string DeviceType;
  std::string OperatingSystemFamily;
  int ProcessorCount = 0;
  /// In megahertz.
  int ProcessorFrequency = 0;
  std::string ProcessorType;
  /// Both in megabytes.
  int SystemMemorySize = 0;
  int GraphicsMemorySize = 0;
  int MaxCubemapSize = 0;
  int MaxTextureSize = 0;
  std::string NpotSupport;
  int SupportedRenderTargetCount = 0;
  bool Supports2DArrayTextures = false;
  bool Supports32bitsIndexBuffer = false;
  bool Supports3DRenderTextures = false;
  bool Supports3DTextures = false;
  bool SupportsAccelerometer = false;
  bool SupportsAudio = false;
  bool SupportsVibration = false;

  std::string AppVersionWithBuildNumber() const { return AppVersion + "." + BuildNumber; }
  /// Every field under its own name; null for those that nothing filled.
  Json ToJson() const;
};

class IDeviceInfoService {
public:
  virtual ~IDeviceInfoService() = default;

  virtual const DeviceInfoModel& GetDeviceInfo() const = 0;
};

}  // namespace vorlix
