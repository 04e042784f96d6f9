#include "ostrel/device/DeviceInfoAndroidWrapper.h"

namespace vorlix {

std::string DeviceInfoAndroidWrapper::SystemInfo() const {
  return _java.CallStatic<std::string>(SystemInfoClass, "getSystemInfoJson", {CallJava::CurrentActivity, File()});
}

std::string DeviceInfoAndroidWrapper::GetInstalledPackages(std::string separatedBy) const {
  return CallHelper<std::string>("getInstalledApps", {std::move(separatedBy)});
}

std::uint64_t DeviceInfoAndroidWrapper::GetFreeDiskspace(std::string filePath) const {
  return _java.CallStatic<std::int64_t>(NativeHelpersClass, "getFreeDiskSpace", {std::move(filePath)});
}

std::int64_t DeviceInfoAndroidWrapper::RealMemoryUsed() const {
  return _java.CallStatic<std::int64_t>(NativeHelpersClass, "getTotalPss") * 1024;
}

bool DeviceInfoAndroidWrapper::GetSharedPreferenceBoolean(std::string key) const {
  return CallHelper<bool>("getSharedPreferenceAsBoolean", {std::move(key), File()});
}

int DeviceInfoAndroidWrapper::GetSharedPreferenceInt(std::string key) const {
  return CallHelper<int>("getSharedPreferenceAsInt", {std::move(key), File()});
}

std::string DeviceInfoAndroidWrapper::GetSharedPreferenceString(std::string key) const {
  return CallHelper<std::string>("getSharedPreferenceAsString", {std::move(key), File()});
}

void DeviceInfoAndroidWrapper::ShowAlert(std::string title, std::string body, std::string cancelButtonTitle) {
  CallHelper("showAlert", {std::move(title), std::move(body), std::move(cancelButtonTitle)});
}

void DeviceInfoAndroidWrapper::Write(std::string_view method, JavaValue value) {
  CallHelper(method, {std::move(value), File()});
}

void DeviceInfoAndroidWrapper::AddSharedPreference(std::string key, JavaValue value) {
  CallHelper("addSharedPreference", {std::move(key), std::move(value), File()});
}

JavaValue DeviceInfoAndroidWrapper::File() const {
  return CustomPreferencesFileName ? JavaValue(*CustomPreferencesFileName) : JavaValue();
}

}  // namespace vorlix
