// The native interface that recognises what the app's previous generation left on the device. It never writes that.
#pragma once

#include "ostrel/device/AndroidNativeInterface.h"

namespace vorlix {

class KSTAndroidNativeInterface final : public AndroidNativeInterface {
public:
  /// The previous generation's file, and what it kept there.
  static constexpr char CustomPreferencesFileName[] = "Cocos2dxPrefsFile";
  static constexpr char PlayerId[] = "pref.player_id";
  static constexpr char Token[] = "pref.persist_auth_token";
  static constexpr char FbUserId[] = "pref.fb_userid";
  static constexpr char FbToken[] = "pref.fb_auth_token";
  static constexpr char GDPRConsent[] = "pref.gdpr_consent_received";

  explicit KSTAndroidNativeInterface(DeviceInfoAndroidWrapper& plugin) : AndroidNativeInterface(plugin) {
    plugin.CustomPreferencesFileName = CustomPreferencesFileName;
  }

  bool IsLegacyUser(bool usingFb) const override {
    return Has(PlayerId) && (usingFb ? Has(FbUserId) && Has(FbToken) : Has(Token));
  }

  bool HasAcceptedLegacyLegal(const std::string& documentName) const override {
    return documentName == "GDPR" && _plugin.GetSharedPreferenceInt(GDPRConsent) > 0;
  }

private:
  bool Has(const char* key) const { return !_plugin.GetSharedPreferenceString(key).empty(); }
};

}  // namespace vorlix
