// The native plugin's contract: one typed operation for each of its methods.
#pragma once

#include <optional>

#include "platform/plugin/CallJava.h"

namespace vorlix {

/// Nothing is cached, and a failing call throws. A value that was never stored reads as false, 0 or the empty text.
class DeviceInfoAndroidWrapper {
public:
  explicit DeviceInfoAndroidWrapper(CallJava& java) : _java(java) {}

  /// The file of every stored value; without a name the plugin chooses.
  std::optional<std::string> CustomPreferencesFileName;

  /// A JSON object.
  std::string SystemInfo() const;
  std::string Referrer() const { return Read<std::string>("getReferrer"); }
  std::string GetInstalledPackages(std::string separatedBy) const;
  std::uint64_t GetFreeDiskspace(std::string filePath) const;
  /// In bytes.
  std::int64_t RealMemoryUsed() const;

  bool GuestModeEnabled() const { return Read<bool>("getGuestModeEnabled"); }
  void SetGuestModeEnabled(bool value) { Write("setGuestModeEnabled", value); }
  std::string DORRIXUserId() const { return Read<std::string>("getDORRIXUserId"); }
  void SetDORRIXUserId(std::string value) { Write("setDORRIXUserId", std::move(value)); }
  std::string DORRIXSessionToken() const { return Read<std::string>("getDORRIXSessionToken"); }
  void SetDORRIXSessionToken(std::string value) { Write("setDORRIXSessionToken", SecretText{std::move(value)}); }
  bool DORRIXHasFacebook() const { return Read<bool>("hasDORRIXFacebook"); }
  void SetDORRIXHasFacebook(bool value) { Write("setDORRIXFacebook", value); }

  bool GetSharedPreferenceBoolean(std::string key) const;
  int GetSharedPreferenceInt(std::string key) const;
  std::string GetSharedPreferenceString(std::string key) const;
  void SetSharedPreferenceBoolean(std::string key, bool value) { AddSharedPreference(std::move(key), value); }
  void SetSharedPreferenceInt(std::string key, int value) { AddSharedPreference(std::move(key), value); }
  void SetSharedPreferenceString(std::string key, std::string value) {
    AddSharedPreference(std::move(key), std::move(value));
  }

  void ShowAlert(std::string title, std::string body, std::string cancelButtonTitle);
  void LaunchWebView(std::string url) { CallHelper("launchWebView", {std::move(url)}); }
  bool IsExternalStorageGranted() const { return CallHelper<bool>("isExternalStorageGranted"); }
  bool IsExternalStorageDenied() const { return CallHelper<bool>("isExternalStorageDenied"); }
  void RequestExternalStorage() { CallHelper("requestExternalStorage"); }
  void OpenAppSettings() { CallHelper("openAppSettings"); }

private:
  /// Puts the activity before the arguments.
  template <class Result = void>
  Result CallHelper(std::string_view method, JavaArguments args = {}) const {
    args.insert(args.begin(), CallJava::CurrentActivity);
    return _java.CallStatic<Result>(NativeHelpersClass, method, args);
  }

  template <class Result>
  Result Read(std::string_view method) const {
    return CallHelper<Result>(method, {File()});
  }

  void Write(std::string_view method, JavaValue value);
  void AddSharedPreference(std::string key, JavaValue value);
  JavaValue File() const;

  CallJava& _java;
};

}  // namespace vorlix
