#include <nlohmann/json.hpp>

#include "ostrel/device/AndroidNativeInterface.h"
#include "ostrel/device/DeviceInstaller.h"
#include "ostrel/device/EnableGuestModeIfNeededTask.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/device/IKeepAliveService.h"
#include "platform/device/NetworkAdapters.h"
#include "platform/plugin/DesktopPlugin.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

class DeviceTest : public PlatformTest, public INetworkAdapters {
protected:
  DeviceTest() { Restart(); }

  void Restart() {
    app.emplace(&services);
    DeviceInstaller{}.InstallBindings(*app);
    app->BindInstance<INetworkAdapters>(*this);
  }

  std::optional<std::vector<NetworkAdapter>> List() const override { return adapters; }
  /// Once the session token's key has come, as the start's first task waits for it.
  INativeInterface& Native() {
    app->Get<DesktopPlugin>().LoadTokenKey({});
    return app->Get<INativeInterface>();
  }
  DeviceInfoAndroidWrapper& Wrapper() { return app->Get<DeviceInfoAndroidWrapper>(); }
  const DeviceInfoModel& Info() { return app->Get<IDeviceInfoService>().GetDeviceInfo(); }

  std::optional<std::vector<NetworkAdapter>> adapters = SystemNetworkAdapters().List();
  std::optional<Container> app;
};

TEST_F(DeviceTest, TheLoginStateAndTheDeviceIdSurviveARestart) {
  const std::string id = Info().AndroidId;
  Native().EnableGuestMode();
  Native().SetDORRIXUserId("user-1");
  Native().SetDORRIXSessionToken("token-1");
  Restart();

  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(Info().AndroidId, id);
  EXPECT_TRUE(Native().GuestModeEnabled());
  EXPECT_FALSE(Native().DORRIXHasFacebook());
  EXPECT_EQ(Native().DORRIXUserId(), "user-1");
  EXPECT_EQ(Native().DORRIXSessionToken(), "token-1");
  Native().SetDORRIXSessionToken("");
  EXPECT_EQ(Native().DORRIXSessionToken(), "");
}

TEST_F(DeviceTest, CredentialsAreNeitherLoggedNorStoredInTheClear) {
  app->Get<CallJava>().LogCalls = true;
  Native().SetDORRIXSessionToken("token-1");
  Native().SetGuestModeEnabled(true);
  EXPECT_TRUE(
      TestLog::Contains("Call static void com.orlund.androidplugin.NativeHelpers.setGuestModeEnabled("
                        "androidjavaobject,True,null)"));
  EXPECT_FALSE(TestLog::Contains("token-1"));
  EXPECT_FALSE(TestLog::Contains(Info().AndroidId));

  const std::filesystem::path plugin = folders.Persistent / "plugin";
  EXPECT_THAT(files::Read(plugin / "default.json").value(), testing::Not(testing::HasSubstr("token-1")));
  using std::filesystem::perms;
  EXPECT_EQ(status(plugin / "token.key").permissions(), perms::owner_read | perms::owner_write);
  remove(plugin / "token.key");
  EXPECT_EQ(Native().DORRIXSessionToken(), "");
}

TEST_F(DeviceTest, EachPreferencesFileKeepsItsOwnValues) {
  Wrapper().CustomPreferencesFileName = "Old";
  Wrapper().SetSharedPreferenceInt("level", 7);
  Wrapper().SetSharedPreferenceBoolean("seen", true);
  Wrapper().SetSharedPreferenceString("name", "Ann");
  EXPECT_EQ(Wrapper().GetSharedPreferenceInt("level"), 7);
  EXPECT_TRUE(Wrapper().GetSharedPreferenceBoolean("seen"));
  EXPECT_EQ(Wrapper().GetSharedPreferenceString("name"), "Ann");

  Wrapper().CustomPreferencesFileName = "New";
  EXPECT_EQ(Wrapper().GetSharedPreferenceString("name"), "");
  Wrapper().CustomPreferencesFileName = "../outside";
  EXPECT_THROW(Wrapper().GetSharedPreferenceInt("level"), JavaCallError);
}

TEST_F(DeviceTest, ThePluginServesTheWholeContractAndRefusesWrongCalls) {
  EXPECT_EQ(Native().GetRealMemoryUsed(), device.UsedMemoryBytes());
  EXPECT_GT(Native().GetFreeDiskspace(folder.Path()), 0u);
  EXPECT_EQ(Native().Referrer(), "");
  EXPECT_EQ(Wrapper().GetInstalledPackages(","), Application::Identifier);
  Native().RequestExternalStorage();
  EXPECT_TRUE(Native().IsExternalStorageGranted() && !Native().IsExternalStorageDenied());
  Native().ShowAlert("Title", "Body", "OK");
  Native().LaunchWebView("https://example.test");
  Native().OpenAppSettings();
  EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://example.test", testing::StartsWith("file:///")));

  auto& java = app->Get<CallJava>();
  EXPECT_THROW(java.CallStatic(NativeHelpersClass, "getAndroidId", {CallJava::CurrentActivity}), JavaCallError);
  EXPECT_THROW(java.CallStatic(SystemInfoClass, "getAndroidId"), JavaCallError);
  EXPECT_THROW(java.CallStatic(SystemInfoClass, "getAndroidId", {1}), JavaCallError);
  EXPECT_THROW(java.CallStatic<bool>(NativeHelpersClass, "getTotalPss"), JavaCallError);
}

TEST_F(DeviceTest, TheRecordDescribesTheDevice) {
  settings = Settings(Json{{"device", {{"id", "chosen"}, {"country", "DE"}}}});
  clock.SetZone("NST", -3h - 30min);
  folders.StreamingAssets = folder.Path();
  files::Write(folder.Path() / "buildNumber.txt", "7");
  adapters = {{true, true, "0A0000000001", "127.0.0.1"},
              {false, false, "0A0000000002", "10.0.0.2"},
              {true, false, "000011223344"},
              {true, false, "A1B2C3D4E5F6", "10.0.0.4"}};

  const Json json = Info().ToJson();
  const Json expected{{"AndroidId", "chosen"},
                      {"Country", "DE"},
                      {"UtcOffset", "-03:30:00"},
                      {"AppVersionWithBuildNumber", std::string(Application::Version) + ".7"},
                      {"MacAddress", "A1:B2:C3:D4:E5:F6"},
                      {"IpAddress", "10.0.0.4"},
                      {"PushToken", ""},
                      {"Imei", nullptr},
                      {"AndroidAdvertisingId", nullptr},
                      {"Jailbroken", false}};
  for (const auto& [name, value] : expected.items()) EXPECT_EQ(json.at(name), value) << name;
  EXPECT_EQ(json.size(), 42u);
}

TEST_F(DeviceTest, WhatCannotBeFoundOutStaysEmpty) {
  adapters.reset();
  folders.StreamingAssets = folder.Path();
  EXPECT_EQ(Info().IpAddress + Info().MacAddress + Info().BuildNumber, "");
  EXPECT_TRUE(TestLog::Contains("Can't get IP Address"));
}

TEST_F(DeviceTest, KeepAliveRestoresSleepOnlyIfItStaysOff) {
  auto& keepAlive = app->Get<IKeepAliveService>();
  for (const bool on : {true, false, true}) keepAlive.SetKeepAlive(on);
  Step();
  keepAlive.SetKeepAlive(false);
  EXPECT_FALSE(device.ScreenMaySleep());
  Step();
  EXPECT_TRUE(device.ScreenMaySleep());
}

TEST_F(DeviceTest, GuestModeIsEnabledOnlyWhenTheNativeSideAsks) {
  app->Create<EnableGuestModeIfNeededTask>()->Execute();
  EXPECT_FALSE(Native().GuestModeEnabled());

  struct Asking : AndroidNativeInterface {
    using AndroidNativeInterface::AndroidNativeInterface;
    bool ShouldEnableGuestMode() const override { return true; }
  } asking(Wrapper());
  app->Create<EnableGuestModeIfNeededTask>(asking)->Execute();
  EXPECT_TRUE(Native().GuestModeEnabled());
}

}  // namespace
}  // namespace vorlix
