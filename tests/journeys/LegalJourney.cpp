// The legal documents as a player without a browser meets them: each link says where its page is, and the terms of
// the first start can be read before they are accepted.
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class LegalJourney : public GameTest {
protected:
  /// Clicks the link, expects the dialog that gives its address, and closes it.
  void ExpectAddressFrom(const std::string& link, const std::string& told, const std::string& picture = {}) {
    SCOPED_TRACE(link);
    const std::size_t opened = device.openedUrls.size();
    Click(link);
    WaitFor(told);
    EXPECT_EQ(device.openedUrls.size(), opened + 1);
    Run(0.5s);
    if (!picture.empty()) Snapshot(picture);
    Click("OK");
    WaitUntilGone(told);
  }
};

TEST_F(LegalJourney, TheFirstStartsTermsCanBeReadBeforeTheyAreAccepted) {
  device.opensUrls = false;
  device.facts.Country = "DE";
  Launch();
  WaitFor("GDPR_popup");
  Run(1s);
  ExpectAddressFrom("GDPR_popup/ReadPrivacyLink",
                    "We couldn't open your browser.\nOur privacy policy is at\nhttps://www.vorlix.example/privacy.html",
                    "consent-gdpr-without-browser");
  Click("MandatoryCheckbox");
  Click("ContinueButton");

  WaitFor("TermsOfService_popup");
  Run(1s);
  ExpectAddressFrom(
      "TermsOfService_popup/ReadTermsLink",
      "We couldn't open your browser.\nOur terms of service are at\nhttps://www.vorlix.example/terms.html",
      "consent-terms-without-browser");
  // Read, they are still there to accept.
  Click("ContinueButton");
  WaitFor("GuestButton");
}

TEST_F(LegalJourney, TheFirstStartsConsentsTakeTheKeyboard) {
  device.facts.Country = "DE";
  Launch();
  WaitFor("GDPR_popup");
  Run(1s);
  // Continue needs the box ticked: Enter does nothing until Tab has reached it and Space has ticked it.
  PressKey(Qt::Key_Return);
  Run(0.5s);
  ASSERT_TRUE(Shows("GDPR_popup"));
  const auto& box = Get<Toggle>("MandatoryCheckbox");
  for (int tabs = 0; tabs < 6 && !box.focused; ++tabs) PressKey(Qt::Key_Tab);
  ASSERT_TRUE(box.focused);
  Snapshot("consent-gdpr-keyboard");
  PressKey(Qt::Key_Space);
  EXPECT_TRUE(box.on);
  // Tab goes on to Continue, which Enter presses.
  for (int tabs = 0; tabs < 6 && !*Get<Button>("GDPR_popup/ContinueButton").focused; ++tabs) PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Return);

  WaitFor("TermsOfService_popup");
  Run(1s);
  PressKey(Qt::Key_Enter);
  WaitFor("GuestButton");
}

// Enter answers the popup whatever has the focus: on a box to tick it is Continue's, and only Space ticks. A box that
// is ticked and unticked again draws nothing left of its tick.
TEST_F(LegalJourney, EnterOnAFocusedBoxPressesContinueAndLeavesTheBoxAsItIs) {
  Launch();
  WaitFor("USATermsOfService_popup");
  Run(1s);
  const auto& box = Get<Toggle>("USATermsOfService_popup/MandatoryCheckbox");
  for (int tabs = 0; tabs < 6 && !box.focused; ++tabs) PressKey(Qt::Key_Tab);
  ASSERT_TRUE(box.focused);
  for (const bool ticked : {true, false, true}) {
    PressKey(Qt::Key_Space);
    Run(1s);
    EXPECT_EQ(box.on, ticked);
  }
  PressKey(Qt::Key_Return);
  EXPECT_TRUE(box.on);
  WaitFor("GuestButton");
}

TEST_F(LegalJourney, AnAmericanCanReadTheTermsAndAsksNotToHaveTheirDataSold) {
  device.opensUrls = false;
  Launch();
  WaitFor("USATermsOfService_popup");
  Run(1s);
  ExpectAddressFrom(
      "USATermsOfService_popup/ReadTermsLink",
      "We couldn't open your browser.\nOur terms of service are at\nhttps://www.vorlix.example/terms.html");
  Click("USATermsOfService_popup/OptionalCheckbox");
  ReachDashboard();

  Click("SettingsButton");
  ExpectAddressFrom("PrivacyCCPAButton",
                    "We couldn't open your browser.\nThe form is at\nhttps://forms.example/forms/"
                    "kestrin-poker-data-consent-ccpa/",
                    "settings-ccpa-without-browser");
  EXPECT_TRUE(Shows("SettingsScreen"));
}

}  // namespace
}  // namespace vorlix
