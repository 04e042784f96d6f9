#include "ostrel/device/AndroidNativeInterface.h"

#include <nlohmann/json.hpp>

#include "ostrel/device/DeviceInfoFieldsNames.h"
#include "platform/runtime/Console.h"

namespace vorlix {

const Json& AndroidNativeInterface::SystemInfo() {
  if (_systemInfo) return *_systemInfo;
  Json info = Json::parse(_plugin.SystemInfo());
  if (!info.is_object()) throw JavaCallError("The plugin's system info is no JSON object");

  // A guest logs in with the device id alone, so it stays out of the log.
  Json shown = info;
  if (shown.contains(DeviceInfoFieldsNames::AndroidId)) shown[DeviceInfoFieldsNames::AndroidId] = "***";
  Console::Log("Android System Info: " + shown.dump());

  _systemInfo = std::make_shared<const Json>(std::move(info));
  return *_systemInfo;
}

void AndroidNativeInterface::ShowAlert(std::string title, std::string body, std::string buttonText) {
  _plugin.ShowAlert(std::move(title), std::move(body), std::move(buttonText));
}

}  // namespace vorlix
