// The device's id, which is both a guest's credential and the key of the device's record.
#pragma once

#include "platform/plugin/CallJava.h"

namespace vorlix {

class DorrixUtil {
public:
  explicit DorrixUtil(CallJava& java) : _java(java) {}

  std::string GetDeviceId() const { return GetNativeAndroidId(); }
  std::string GetNativeAndroidId() const {
    return _java.CallStatic<std::string>(SystemInfoClass, "getAndroidId", {CallJava::CurrentActivity});
  }

private:
  CallJava& _java;
};

}  // namespace vorlix
