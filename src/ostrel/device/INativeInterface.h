// The native side of the device: its facts, and the login state that it keeps between runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/Json.h"

namespace vorlix {

class INativeInterface {
public:
  virtual ~INativeInterface() = default;

  /// An object whose keys are among `DeviceInfoFieldsNames`.
  virtual const Json& SystemInfo() = 0;
  virtual std::string Referrer() const = 0;

  virtual bool ShouldEnableGuestMode() const = 0;
  virtual bool GuestModeEnabled() const = 0;
  virtual void SetGuestModeEnabled(bool enabled) = 0;
  virtual void EnableGuestMode() = 0;
  virtual std::string DORRIXUserId() const = 0;
  virtual void SetDORRIXUserId(std::string userId) = 0;
  /// Empty when no session is stored. A credential: never log it.
  virtual std::string DORRIXSessionToken() const = 0;
  virtual void SetDORRIXSessionToken(std::string token) = 0;
  virtual bool DORRIXHasFacebook() const = 0;
  virtual void SetDORRIXHasFacebook(bool hasFacebook) = 0;

  /// What the app's previous generation left on the device.
  virtual bool IsLegacyUser(bool usingFb) const = 0;
  virtual bool HasAcceptedLegacyLegal(const std::string& documentName) const = 0;

  virtual std::uint64_t GetFreeDiskspace(std::string filePath) const = 0;
  /// In bytes.
  virtual std::optional<std::int64_t> GetRealMemoryUsed() const = 0;
  virtual void LaunchWebView(std::string url) = 0;
  virtual void OnAddToCache(const std::string& filePath) = 0;
  virtual void ShowAlert(std::string title, std::string body, std::string buttonText) = 0;
  virtual bool IsExternalStorageGranted() const = 0;
  virtual bool IsExternalStorageDenied() const = 0;
  virtual void RequestExternalStorage() = 0;
  virtual void OpenAppSettings() = 0;
};

}  // namespace vorlix
