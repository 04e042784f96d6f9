// The settings panel: switches that outlive the session, the forms and pages it opens, help, and logging out.
#include "modules/chat/IChatService.h"
#include "modules/signals/SettingsSignals.h"
#include "ostrel/audio_manager/IAudioManagerService.h"
#include "ostrel/audio_manager/IVibrationManagerService.h"
#include "platform/runtime/SignalBus.h"
#include "platform/scene/Widgets.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class SettingsJourney : public GameTest {
protected:
  // Needs the dashboard in view, and returns only when the panel is shown, so its controls can be
  // looked up straight away.
  void OpenSettings() {
    Click("SettingsButton");
    WaitFor("SettingsScreen");
  }

  bool IsOn(std::string_view toggle) { return static_cast<bool>(Get<Toggle>(toggle).on); }
};

TEST_F(SettingsJourney, TheSwitchesOutliveARestartAndEveryButtonLeadsWhereItSays) {
  ReachDashboard();
  std::vector<std::string> clicked;
  const Subscription watching = Service<SignalBus>().Subscribe<SettingsClickedSignal>(
      [&](const SettingsClickedSignal& signal) { clicked.push_back(signal.uiElement + "=" + signal.action); });

  OpenSettings();
  Run(1s);
  Snapshot("settings");
  // Both switches must start on, since a click only flips them: the single click on each below is
  // what turns it off.
  EXPECT_TRUE(IsOn("ChatToggle"));
  EXPECT_TRUE(IsOn("VibrateToggle"));
  // An American outside California sees help, and neither privacy form.
  EXPECT_TRUE(Shows("HelpButton"));
  EXPECT_FALSE(Shows("PrivacySettingsButton"));
  EXPECT_FALSE(Shows("PrivacyCCPAButton"));

  Click("ChatToggle");
  Click("VibrateToggle");
  Get<Slider>("SoundSlider").SetValue(0.25);
  Click("SupportButton");
  // Calling `back()` on an empty vector is undefined, so the test stops here if no page was
  // opened.
  ASSERT_FALSE(device.openedUrls.empty());
  EXPECT_THAT(device.openedUrls.back(),
              testing::StartsWith("https://forms.example/forms/r17h6r3t1lonu6v/def/field31="));
  // The support form from here carries no backend answer.
  EXPECT_THAT(device.openedUrls.back(), testing::EndsWith("&field44="));
  Click("PrivacyPolicyButton");
  EXPECT_EQ(device.openedUrls.back(), "https://www.vorlix.example/privacy.html");
  Click("TermsButton");
  EXPECT_EQ(device.openedUrls.back(), "https://www.vorlix.example/terms.html");

  Click("HelpButton");
  WaitFor("HelpPopup");
  Run(1s);
  Snapshot("settings-help");
  // The back key is to close the help alone; the click on the panel's own back button afterwards
  // needs the panel still open.
  PressBack();
  WaitUntilGone("HelpPopup");
  Click("BackButton");
  WaitUntilGone("SettingsScreen");
  // Checks order and number as well as content. The switches and the slider were changed before
  // the first link was clicked, yet their signals come after `help`, with the values they ended
  // on: sound first, then chat and vibrate.
  EXPECT_THAT(clicked, testing::ElementsAre("support=clicked", "privacy_policy=clicked", "VLX_terms=clicked",
                                            "help=clicked", "sound=0.25", "chat=False", "vibrate=False"));

  Quit();
  Launch();
  ReachDashboard();
  // The services are asked before the panel is opened again, so the saved values must have reached
  // them without its help. The volume may be off by a hundredth, so 0.245 would pass.
  EXPECT_FALSE(Service<IChatService>().IsEnabled());
  EXPECT_FALSE(Service<IVibrationManagerService>().IsEnabled());
  EXPECT_NEAR(Service<IAudioManagerService>().GetVolumeNormalized(), 0.25, 0.01);
  OpenSettings();
  EXPECT_FALSE(IsOn("ChatToggle"));
  EXPECT_FALSE(IsOn("VibrateToggle"));

  Click("LogOutButton");
  WaitForState(KSTState::LOGOUT);
  WaitFor("GuestButton");
}

TEST_F(SettingsJourney, ContactSupportWithoutABrowserGivesTheFormsAddress) {
  ReachDashboard();
  // Set after the dashboard is reached and before the click, so that the attempt to open the form
  // is what fails.
  device.opensUrls = false;
  OpenSettings();
  Click("SupportButton");
  // Kept in one variable so that the message waited for is the very one that must be gone after
  // OK. It gives the form's address without the query fields that the opened link carries.
  const char* const told =
      "We couldn't open your browser.\nOur support form is at\nhttps://forms.example/forms/r17h6r3t1lonu6v/";
  WaitFor(told);
  Run(0.5s);
  Snapshot("settings-support-without-browser");
  Click("OK");
  WaitUntilGone(told);
  EXPECT_TRUE(Shows("SettingsScreen"));
}

// Without a browser every link of the settings tells where its page is.
TEST_F(SettingsJourney, ThePoliciesWithoutABrowserGiveTheirAddresses) {
  ReachDashboard();
  device.opensUrls = false;
  OpenSettings();
  // Pairs each button with the line that its message must have, so one loop checks both links.
  for (const auto& [button, lead] : {std::pair{"PrivacyPolicyButton", "Our privacy policy is at"},
                                     std::pair{"TermsButton", "Our terms of service are at"}}) {
    Click(button);
    WaitFor("OK");
    Run(0.5s);
    Snapshot(std::string("settings-") + button + "-without-browser");
    EXPECT_TRUE(std::ranges::any_of(Texts(), [&](const std::string& text) {
      return text.starts_with(std::string("We couldn't open your browser.\n") + lead + "\nhttps://");
    })) << button;
    // The message has to go before the next round, whose wait for "OK" would otherwise be met by
    // this one. The panel must remain, as it holds the next button.
    Click("OK");
    Run(0.5s);
    EXPECT_TRUE(Shows("SettingsScreen"));
  }
}

}  // namespace
}  // namespace vorlix
