// The native interface over the app's plugin.
#pragma once

#include <memory>

#include "ostrel/device/DeviceInfoAndroidWrapper.h"
#include "ostrel/device/INativeInterface.h"

namespace vorlix {

/// Knows of no previous app; a subclass may. Only the system info is cached.
class AndroidNativeInterface : public INativeInterface {
public:
  explicit AndroidNativeInterface(DeviceInfoAndroidWrapper& plugin) : _plugin(plugin) {}

  const Json& SystemInfo() override;
  std::string Referrer() const override { return _plugin.Referrer(); }

  bool ShouldEnableGuestMode() const override { return false; }
  bool GuestModeEnabled() const override { return _plugin.GuestModeEnabled(); }
  void SetGuestModeEnabled(bool enabled) override { _plugin.SetGuestModeEnabled(enabled); }
  void EnableGuestMode() override { SetGuestModeEnabled(true); }
  std::string DORRIXUserId() const override { return _plugin.DORRIXUserId(); }
  void SetDORRIXUserId(std::string userId) override { _plugin.SetDORRIXUserId(std::move(userId)); }
  std::string DORRIXSessionToken() const override { return _plugin.DORRIXSessionToken(); }
  void SetDORRIXSessionToken(std::string token) override { _plugin.SetDORRIXSessionToken(std::move(token)); }
  bool DORRIXHasFacebook() const override { return _plugin.DORRIXHasFacebook(); }
  void SetDORRIXHasFacebook(bool hasFacebook) override { _plugin.SetDORRIXHasFacebook(hasFacebook); }

  bool IsLegacyUser(bool) const override { return false; }
  bool HasAcceptedLegacyLegal(const std::string&) const override { return false; }

  std::uint64_t GetFreeDiskspace(std::string filePath) const override { return _plugin.GetFreeDiskspace(filePath); }
  std::optional<std::int64_t> GetRealMemoryUsed() const override { return _plugin.RealMemoryUsed(); }
  void LaunchWebView(std::string url) override { _plugin.LaunchWebView(std::move(url)); }
  void OnAddToCache(const std::string&) override {}
  void ShowAlert(std::string title, std::string body, std::string buttonText) override;
  bool IsExternalStorageGranted() const override { return _plugin.IsExternalStorageGranted(); }
  bool IsExternalStorageDenied() const override { return _plugin.IsExternalStorageDenied(); }
  void RequestExternalStorage() override { _plugin.RequestExternalStorage(); }
  void OpenAppSettings() override { _plugin.OpenAppSettings(); }

  std::string getInstalledPackages(std::string separatedBy) const { return _plugin.GetInstalledPackages(separatedBy); }
  bool OldFacebookLogin() const { return !GuestModeEnabled(); }

protected:
  DeviceInfoAndroidWrapper& _plugin;

private:
  std::shared_ptr<const Json> _systemInfo;
};

}  // namespace vorlix
