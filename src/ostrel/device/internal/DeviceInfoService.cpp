#include "ostrel/device/internal/DeviceInfoService.h"

#include <nlohmann/json.hpp>

#include "ostrel/device/DeviceInfoFieldsNames.h"
#include "ostrel/logging/OrlundLog.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Text.h"

namespace vorlix {
namespace {

/// A value of the wrong type counts as missing.
template <class T>
T TryGetNativeSystemInfo(const Json& systemInfo, const char* fieldName) {
  const auto field = systemInfo.find(fieldName);
  return field != systemInfo.end() && field->type() == Json(T{}).type() ? field->get<T>() : T{};
}

std::string MacAddressOf(const std::vector<NetworkAdapter>& adapters) {
  for (const NetworkAdapter& adapter : adapters) {
    if (adapter.PhysicalAddress.starts_with("0000")) continue;
    std::string address = adapter.PhysicalAddress;
    for (std::size_t at = 2; at < address.size(); at += 3) address.insert(at, ":");
    return address;
  }
  return {};
}

std::string IpAddressOf(const std::vector<NetworkAdapter>& adapters) {
  for (const NetworkAdapter& adapter : adapters) {
    if (!adapter.Ipv4Address.empty()) return adapter.Ipv4Address;
  }
  return {};
}

}  // namespace

std::string UtcOffsetText(std::chrono::seconds offset) {
  const std::chrono::hh_mm_ss span(offset);
  return fmt::format("{}{:02}:{:02}:{:02}", span.is_negative() ? "-" : "", span.hours().count(), span.minutes().count(),
                     span.seconds().count());
}

DeviceInfoService::DeviceInfoService(INativeInterface& nativeInterface, const IDevice& device,
                                     const INetworkAdapters& adapters, const IClock& clock, const DataFolders& folders,
                                     IHttpClient& http) {
  TakeSystemInfo(nativeInterface.SystemInfo());
  _deviceInfo.UtcOffset = UtcOffsetText(clock.UtcOffset());
  TakeAddresses(adapters);
  _deviceInfo.AppVersion = Application::Version;
  ReadBuildNumber(folders.StreamingAssets / "buildNumber.txt", http);
  TakeFacts(device.Facts());
}

void DeviceInfoService::TakeSystemInfo(const Json& systemInfo) {
  namespace Names = DeviceInfoFieldsNames;
  static constexpr std::pair<std::string DeviceInfoModel::*, const char*> Texts[] = {
      {&DeviceInfoModel::AndroidId, Names::AndroidId},
      {&DeviceInfoModel::AndroidAdvertisingId, Names::GoogleAdId},
      {&DeviceInfoModel::Platform, Names::Platform},
      {&DeviceInfoModel::Model, Names::Model},
      {&DeviceInfoModel::Hardware, Names::Hardware},
      {&DeviceInfoModel::Device, Names::Device},
      {&DeviceInfoModel::OsVersion, Names::OperatingSystem},
      {&DeviceInfoModel::WebUserAgent, Names::UserAgent},
      {&DeviceInfoModel::Country, Names::Country},
      {&DeviceInfoModel::Language, Names::Language},
      {&DeviceInfoModel::Manufacturer, Names::Manufacturer},
  };
  for (const auto& [field, name] : Texts) _deviceInfo.*field = TryGetNativeSystemInfo<std::string>(systemInfo, name);
  _deviceInfo.Jailbroken = TryGetNativeSystemInfo<bool>(systemInfo, Names::Jailbroken);
}

/// The addresses come from the interfaces, because looking up the host's name can stall start-up for seconds.
void DeviceInfoService::TakeAddresses(const INetworkAdapters& adapters) {
  auto usable = adapters.List();
  if (!usable) return OrlundLog::LogWarning("Can't get IP Address");
  std::erase_if(*usable, [](const NetworkAdapter& adapter) { return !adapter.IsUp || adapter.IsLoopback; });
  _deviceInfo.MacAddress = MacAddressOf(*usable);
  _deviceInfo.IpAddress = IpAddressOf(*usable);
}

void DeviceInfoService::TakeFacts(const DeviceFacts& facts) {
  _deviceInfo.BatteryLevel = facts.BatteryLevel;
  _deviceInfo.DeviceName = facts.Name;
  _deviceInfo.DeviceType = "Desktop";
  _deviceInfo.OperatingSystemFamily = "Linux";
  _deviceInfo.ProcessorCount = facts.ProcessorCount;
  _deviceInfo.ProcessorFrequency = facts.ProcessorMegahertz;
  _deviceInfo.ProcessorType = facts.ProcessorType;
  _deviceInfo.SystemMemorySize = facts.MemoryMegabytes;

  // What the game's flat drawing can count on, with a graphics card or without.
  _deviceInfo.MaxTextureSize = 4096;
  _deviceInfo.NpotSupport = "Full";
  _deviceInfo.SupportedRenderTargetCount = 1;
  _deviceInfo.Supports32bitsIndexBuffer = true;
  _deviceInfo.SupportsAudio = true;
}

void DeviceInfoService::ReadBuildNumber(const std::filesystem::path& file, IHttpClient& http) {
  if (!text::Contains(file.string(), "://")) {
    _deviceInfo.BuildNumber = files::Read(file).value_or("");
    return;
  }
  _buildNumberRequest = http.Send({.Url = file}, [this](const HttpResponse& response) {
    if (!response.Succeeded()) return OrlundLog::LogError(response.Error);
    _deviceInfo.BuildNumber = text::Trim(response.Body);
  });
}

}  // namespace vorlix
