#include <nlohmann/json.hpp>

#include "ostrel/device/IDeviceInfoService.h"

namespace vorlix {
namespace {

Json NullIfEmpty(const std::string& text) {
  return text.empty() ? Json() : Json(text);
}

}  // namespace

Json DeviceInfoModel::ToJson() const {
  return {
      {"Platform", NullIfEmpty(Platform)},
      {"Model", NullIfEmpty(Model)},
      {"Hardware", NullIfEmpty(Hardware)},
      {"Device", NullIfEmpty(Device)},
      {"Manufacturer", NullIfEmpty(Manufacturer)},
      {"AppVersion", AppVersion},
      {"BuildNumber", BuildNumber},
      {"AppVersionWithBuildNumber", AppVersionWithBuildNumber()},
      {"OsVersion", NullIfEmpty(OsVersion)},
      {"Jailbroken", Jailbroken},
      {"MacAddress", MacAddress},
      {"Imei", NullIfEmpty(Imei.value_or(""))},
      {"IpAddress", IpAddress},
      {"WebUserAgent", NullIfEmpty(WebUserAgent)},
      {"IosVendorId", NullIfEmpty(IosVendorId.value_or(""))},
      {"IosAdvertisingId", NullIfEmpty(IosAdvertisingId.value_or(""))},
      {"AndroidId", NullIfEmpty(AndroidId)},
      {"AndroidAdvertisingId", NullIfEmpty(AndroidAdvertisingId)},
      {"PushToken", PushToken},
      {"Country", NullIfEmpty(Country)},
      {"Language", NullIfEmpty(Language)},
      {"UtcOffset", UtcOffset},
      {"BatteryLevel", BatteryLevel},
      {"DeviceName", DeviceName},
      {"DeviceType", DeviceType},
      {"GraphicsMemorySize", GraphicsMemorySize},
      {"MaxCubemapSize", MaxCubemapSize},
      {"MaxTextureSize", MaxTextureSize},
      {"NpotSupport", NpotSupport},
      {"OperatingSystemFamily", OperatingSystemFamily},
      {"ProcessorCount", ProcessorCount},
      {"ProcessorFrequency", ProcessorFrequency},
      {"ProcessorType", ProcessorType},
      {"SupportedRenderTargetCount", SupportedRenderTargetCount},
      {"Supports2DArrayTextures", Supports2DArrayTextures},
      {"Supports32bitsIndexBuffer", Supports32bitsIndexBuffer},
      {"Supports3DRenderTextures", Supports3DRenderTextures},
      {"Supports3DTextures", Supports3DTextures},
      {"SupportsAccelerometer", SupportsAccelerometer},
      {"SupportsAudio", SupportsAudio},
      {"SupportsVibration", SupportsVibration},
      {"SystemMemorySize", SystemMemorySize},
  };
}

}  // namespace vorlix
