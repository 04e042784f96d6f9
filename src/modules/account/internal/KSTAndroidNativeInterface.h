// The native interface that recognises what the app's previous generation left on the device. It never writes that.
#pragma once

#include "ostrel/device/AndroidNativeInterface.h"

namespace vorlix {

class KSTAndroidNativeInterface final : public AndroidNativeInterface {
public:
  explicit KSTAndroidNativeInterface(DeviceInfoAndroidWrapper& plugin) : AndroidNativeInterface(plugin) {
    plugin.CustomPreferencesFileName = "Cocos2dxPrefsFile";
  }

  bool IsLegacyUser(bool usingFb) const override {
    return Has("pref.player_id") &&
           (usingFb ? Has("pref.fb_userid") && Has("pref.fb_auth_token") : Has("pref.persist_auth_token"));
  }

  bool HasAcceptedLegacyLegal(const std::string& documentName) const override {
    return documentName == "GDPR" && _plugin.GetSharedPreferenceInt("pref.gdpr_consent_received") > 0;
  }

private:
  bool Has(const char* key) const { return !_plugin.GetSharedPreferenceString(key).empty(); }
};

}  // namespace vorlix
