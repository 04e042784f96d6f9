// From launch to the dashboard, and out of it again: consent, logins, upgrades, logouts and what goes wrong on the way.
#include "dorrix/users/DorrixUsersClient.h"
#include "modules/account/KstUser.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/authentication/IUserService.h"
#include "ostrel/device/DeviceInfoAndroidWrapper.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/legal/ILegalService.h"
#include "ostrel/network_devices/INetworkDevicesService.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "platform/runtime/Text.h"
#include "sandbox/backend/internal/NewAccounts.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Used for requests that reach the backend and are refused there, as opposed to being offline,
// which the tests set on the network itself.
const Fault ServerError{Fault::Kind::Answer, {.Status = 500, .Body = R"({"code":1,"message":"Out of order"})"}};
const Fault SessionExpired{Fault::Kind::Answer, {.Status = 401, .Body = R"({"code":200010,"message":"Expired"})"}};

// The helpers here read the requests that the game has sent, so tests can check what went over the
// wire as well as what is on screen.
class AccountJourney : public GameTest {
protected:
  /// For each login so far, the types of the credentials that it sent.
  std::vector<std::string> Logins() const {
    std::vector<std::string> logins;
    // Requests are counted whether or not they succeeded, in the order sent. A login with two
    // credentials, facebook and then silent, appears as "facebook+silent".
    for (const HttpRequest& request : Requests("/users/authenticate")) {
      std::vector<std::string> types;
      const Json body = Json::parse(request.Body);
      for (const Json& credential : body["credentials"]) types.push_back(credential["type"]);
      logins.push_back(fmt::format("{}", fmt::join(types, "+")));
    }
    return logins;
  }

  /// The answers of the latest post of consents.
  std::vector<std::string> PostedConsents() const {
    std::vector<std::string> answers;
    // At least one post must have been made, since the latest is taken without a check.
    for (const Json& opt : Json::parse(Requests("/legal/v1/opt").back().Body)) {
      answers.push_back(opt["type"].get<std::string>() + " " + opt["status"].get<std::string>());
    }
    return answers;
  }

  void ReachLoginScreen() {
    Launch();
    GiveConsent();
    WaitFor("GuestButton");
  }

  void UpgradeGuest() {
    Click("UpgradeButton");
    Click("SocialAccept");
    // Connecting makes the game restart itself, so the helper waits for that state first;
    // otherwise the dashboard of before the upgrade could pass for the new one.
    WaitForState(KSTState::RESTART);
    ReachDashboard();
  }

  void LogOut() {
    // The service is called directly, so tests of other matters do not depend on the way through
    // the menus.
    Service<IUserService>().Logout(/*autoLogOut=*/false);
    WaitFor("GuestButton");
  }
};

TEST_F(AccountJourney, AEuropeanGivesConsentTwiceAndArrivesWithChipsAndALevel) {
  device.facts.Country = "DE";
  Launch();
  WaitFor("GDPR_popup");
  Run(1s);
  // CanClick looks once and does not wait. The second before it lets the popup settle, so the
  // refusal comes from the unticked box and not from an unfinished opening.
  EXPECT_FALSE(CanClick("ContinueButton"));
  Click("MandatoryCheckbox");
  Run(0.3s);
  Snapshot("consent-gdpr");
  Click("ContinueButton");

  WaitFor("TermsOfService_popup");
  Run(1s);
  Snapshot("consent-terms");
  Click("CloseButton");
  WaitFor("Before you go");
  Snapshot("consent-before-you-go");
  // Closing the terms only leads to a warning. Going back returns to the same terms, which still
  // have to be accepted.
  Click("GoBackButton");
  Click("ContinueButton");

  WaitFor("GuestButton");
  Run(1s);
  Snapshot("login");
  // The optional box was never ticked, so marketing is posted as an opt-out while the three
  // mandatory consents are opt-ins.
  EXPECT_THAT(PostedConsents(), ElementsAre("Marketing data usage optout", "GDPR optin", "ToS optin", "Privacy optin"));

  ReachDashboard();
  WaitForShownBalance("chip");
  WaitForShownBalance("gold");
  EXPECT_GE(BackendBalance("chip"), 1'000'000);
  EXPECT_EQ(TextOf("LevelWidget"), "1");
  EXPECT_TRUE(Shows(Service<IKstUser>().Nickname()));
  EXPECT_THAT(Logins(), ElementsAre("silent"));
  // The consents were given before there was an account, so by now the latest post has to name the
  // player.
  EXPECT_THAT(Requests("/legal/v1/opt").back().Body, HasSubstr(UserId()));
  Run(3s);
  Snapshot("dashboard");
}

TEST_F(AccountJourney, AnAmericansCaliforniaMarkReachesTheProfile) {
  Launch();
  // The path picks the checkbox inside this popup, whatever else carries the same name.
  Click("USATermsOfService_popup/OptionalCheckbox");
  Run(1s);
  Snapshot("consent-usa");
  ReachDashboard();
  EXPECT_EQ(sandbox->BackDoor().Profile(UserId())["isFromCalifornia"], true);
}

TEST_F(AccountJourney, AConsentPopupThatIsSweptAwayIsNoConsent) {
  Launch();
  Click("MandatoryCheckbox");
  // The box is ticked but Continue is never pressed, so neither the local record nor a post to the
  // server may result.
  Service<IPopupService>().CloseAllModalScreens();
  Run(5s);
  EXPECT_FALSE(Service<ILegalService>().IsDocumentLocallyAccepted("ToS"));
  EXPECT_TRUE(Requests("/legal/v1/opt").empty());
}

TEST_F(AccountJourney, LegalRequestsAreRepeatedUntilTheySucceed) {
  FailRequests("/validateretrieve", ServerError);
  Launch();
  WaitFor("We couldn't connect to our servers, please try again.");
  FailRequests("/legal/v1/opt", ServerError);
  Click("OK");
  GiveConsent();
  WaitFor("We couldn't save your acceptance, please try again.");
  // Clearing the faults before OK is pressed makes the repeated request the first that can
  // succeed.
  network.SetFaults({});
  Click("OK");
  WaitFor("GuestButton");
}

TEST_F(AccountJourney, ARestartLogsInUnaskedAndFallsBackFromAStaleToken) {
  ReachDashboard();
  const std::string guest = UserId();
  // The first round resumes a good session and the second one that has expired. After the initial
  // "silent" this gives "session", then "session" (refused) followed by "silent", and the same
  // guest throughout.
  for (const bool expire : {false, true}) {
    if (expire) sandbox->BackDoor().ExpireSessions();
    Launch();
    WaitForState(KSTState::DASHBOARD);
  }
  EXPECT_THAT(Logins(), ElementsAre("silent", "session", "session", "silent"));
  EXPECT_EQ(UserId(), guest);
}

TEST_F(AccountJourney, APlayerOfThePreviousAppIsNotAskedAgain) {
  device.facts.Country = "FR";
  Launch();
  WaitFor("GDPR_popup");
  auto& plugin = Service<DeviceInfoAndroidWrapper>();
  // These are the marks that the earlier app would have left on the device. They are written after
  // the first launch has shown the consent popup, so the second launch is what must take notice.
  plugin.SetSharedPreferenceInt("pref.gdpr_consent_received", 1);
  plugin.SetSharedPreferenceString("pref.player_id", "7");
  plugin.SetSharedPreferenceString("pref.persist_auth_token", "old");

  Launch();
  // Only the terms are asked for now; the GDPR popup is skipped because its consent was found.
  WaitFor("TermsOfService_popup");
  GiveConsent();
  WaitForState(KSTState::DASHBOARD);
}

TEST_F(AccountJourney, AFailedOrCancelledLoginBringsTheButtonsBack) {
  ReachLoginScreen();
  Click("SocialButton");
  WaitFor("SocialLoginSheet");
  Snapshot("social-login-sheet");
  Click("SocialCancel");

  Click("SocialButton");
  Click("SocialFail");
  WaitFor("Facebook login has failed. Try again.");
  Click("OK");

  // The three cases break the login at different points: the server refuses it, the answer is
  // incomplete, or the login succeeds and the configuration after it fails. None may leave a valid
  // session behind.
  for (const auto& [path, fault] : {std::pair{"/users/authenticate", ServerError},
                                    {"/users/authenticate", {Fault::Kind::GarbledBody, {.Body = R"({"_id":"1"})"}}},
                                    {"/featureconfig/v2/user", ServerError}}) {
    FailRequests(path, fault);
    Click("GuestButton");
    WaitFor("Guest login has failed. Try again.");
    EXPECT_FALSE(Service<IAuthenticationService>().HasValidSession()) << path;
    Click("OK");
  }

  // The last argument limits the fault to a single request, so the login that follows the dialog
  // goes through.
  FailRequests("/devices/v1/link", SessionExpired, 1);
  Click("GuestButton");
  WaitFor("Session expired");
  Click("OK");
  ReachDashboard();
}

TEST_F(AccountJourney, AGuestKeepsTheAccountWhenConnectingAndComesBackAsASocialPlayer) {
  ReachDashboard();
  const std::string guest = UserId();
  UpgradeGuest();
  EXPECT_TRUE(Service<IKstUser>().HasFacebook());
  // The sandbox takes only the token that linked the account first, so the game keeps it, for the player alone.
  EXPECT_EQ(std::filesystem::status(folders.Persistent / "social-login-tokens.json").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The account is now linked, so trying to connect again must be answered with a message and not
  // with a second link.
  Click("UpgradeButton");
  WaitFor("This account is already linked to facebook");

  Launch();
  WaitForState(KSTState::DASHBOARD);
  LogOut();
  // A token left with the native side would let the next start resume the session that was just
  // ended.
  EXPECT_EQ(Service<INativeInterface>().DORRIXSessionToken(), "");
  Click("SocialButton");
  Click("SocialAccept");
  ReachDashboard();
  // The list has only one session login, though the dashboard was reached both after the upgrade
  // and after the launch. The last entry shows that the social credential is sent together with
  // the device's own.
  EXPECT_THAT(Logins(), ElementsAre("silent", "session", "facebook+silent"));
  EXPECT_EQ(UserId(), guest);
}

TEST_F(AccountJourney, ConnectingASocialAccountThatIsTakenSwitchesToItsPlayerOrStaysTheGuest) {
  ReachDashboard();
  const std::string owner = UserId();
  UpgradeGuest();
  // Logging out of the linked account and entering again as a guest must give a different player.
  // The assertion below stops the test if it does not, as the rest would prove nothing.
  LogOut();
  ReachDashboard();
  const std::string guest = UserId();
  ASSERT_NE(guest, owner);

  // With the configuration failing, the switch breaks off after the social login. Session and user
  // must then both still be the guest's, not a mixture of the two players.
  FailRequests("/featureconfig/v2/user", ServerError);
  Click("UpgradeButton");
  Click("SocialAccept");
  WaitFor("Convert to Facebook account");
  EXPECT_EQ(Service<IAuthenticationService>().CurrentSession().UserId(), guest);
  EXPECT_EQ(Service<IKstUser>().Id(), guest);

  // With the fault gone the same button completes the switch, and the player is now the owner of
  // the social account.
  network.SetFaults({});
  Click("OK");
  Click("UpgradeButton");
  WaitForState(KSTState::RESTART);
  ReachDashboard();
  EXPECT_EQ(Service<IKstUser>().Id(), owner);
}

TEST_F(AccountJourney, ASessionThatExpiresDuringTheLoadEndsOnTheDashboardExactlyOnce) {
  ReachLoginScreen();
  // One request of the load is refused, so the loading is under way when the session is lost.
  FailRequests("/progression/v1/user/me", SessionExpired, 1);
  Click("GuestButton");
  WaitFor("Session expired");
  Run(1s);
  Snapshot("session-expired");
  Click("OK");
  WaitFor("Your chips are waiting for you");
  ReachDashboard();
  // Counting the log shows that the abandoned load did not also run to its end: one transition and
  // one loaded screen, both from the second login.
  EXPECT_EQ(TestLog::Count("LOADING_DASHBOARD > DASHBOARD"), 1);
  EXPECT_EQ(TestLog::Count("SCREEN Loaded: Dashboard_screen"), 1);
}

TEST_F(AccountJourney, SeveralExpiredAnswersMakeOneLogout) {
  ReachDashboard();
  sandbox->BackDoor().ExpireSessions();
  // The updates are sent without a step between them, so all three answers belong to the same lost
  // session.
  for (int i = 0; i < 3; ++i)
    Service<IAuthenticationService>().UpdateProfile(Service<IUserModel>(), {{"n", i}}, {}, {});
  Click("OK");
  WaitFor("GuestButton");
  // The pause gives the later answers time to open another dialog, which the next check would then
  // see.
  Run(2s);
  EXPECT_FALSE(Shows("Session expired"));
  EXPECT_EQ(TestLog::Count("DASHBOARD > LOGOUT"), 1);
}

TEST_F(AccountJourney, ASpinnerThatWaitsForAnAnswerOfTheLostSessionGivesWayToTheExpiredDialog) {
  // The spinner comes before the dialog, or while the dialog of an earlier answer is up.
  for (const bool spinnerFirst : {true, false}) {
    SCOPED_TRACE(spinnerFirst ? "spinner first" : "dialog first");
    ReachDashboard();
    sandbox->BackDoor().ExpireSessions();
    const auto update = [&] { Service<IAuthenticationService>().UpdateProfile(Service<IUserModel>(), {}, {}, {}); };
    if (!spinnerFirst) {
      update();
      WaitFor("Session expired");
    }
    // Its owner waits for the answer below, which the lost session drops.
    Service<IScreenManager>().ShowSpinner();
    update();
    WaitFor("Session expired");
    // Click waits until nothing covers the button, so a spinner still lying over the dialog fails
    // the test after 10 seconds.
    Click("OK", 10s);
    WaitFor("GuestButton");
    EXPECT_FALSE(Service<IScreenModel>().SpinnerActive());
    // Logging in again lets the second round start from the dashboard.
    Click("GuestButton");
  }
}

TEST_F(AccountJourney, ABalanceThatCannotBeLoadedLogsThePlayerOut) {
  ReachLoginScreen();
  // The balance is fetched after the login itself has succeeded, so the failure has to end a
  // session that is already valid.
  FailRequests("/gold", ServerError);
  Click("GuestButton");
  WaitFor("Logged out");
  Click("OK");
  WaitForState(KSTState::LOGOUT);
}

TEST_F(AccountJourney, ADeviceThatHasMadeItsShareOfNewAccountsIsToldToTryAgainLater) {
  // Others on this machine have made all the new accounts that it may make for now.
  const dorrix::DorrixEnvironment backend = dorrix::DorrixEnvironment{}.With(sandbox->ClientSettings(), "backend");
  const dorrix::DorrixOptions options;
  dorrix::DorrixRequestRunner runner{loop, network, random};
  const dorrix::DorrixUsersClient users({backend, options, runner});
  // A few past the machine's allowance, so that a bound that has gone fails here and says so.
  constexpr int MostTries = sandbox::backend::NewAccounts::AtOnce + 3;
  bool refused = false;
  for (int tries = 0; !refused; ++tries) {
    ASSERT_LT(tries, MostTries) << "the sandbox made " << tries << " new guests for one machine and refused none";
    bool answered = false;
    // Every try uses a fresh random id, so the sandbox sees a new guest each time and not a
    // returning one. Status 403 is its refusal.
    users.postUsersAuthenticate({.credentials = {{.type = "silent", .silentId = random.Uuid()}}},
                                [&](const auto& result) {
                                  answered = true;
                                  refused = result.ResponseStatusCode() == 403;
                                });
    // The callback writes to locals of this round by reference, so the round must not end before
    // the answer has come.
    WaitUntil("an answer", [&] { return answered; });
  }
  ReachLoginScreen();
  Click("GuestButton");
  WaitFor("Too many new accounts from this device. Try again later.");
  Run(1s);
  Snapshot("too-many-new-accounts");
  Click("OK");
  WaitFor("GuestButton");

  // A while later the device may make one.
  clock.SetUtcNow(clock.UtcNow() + 15min);
  Click("GuestButton");
  ReachDashboard();
}

TEST_F(AccountJourney, StartUpCountsDownUntilTheBackendReturns) {
  // The network goes down before the launch, so that even the first request fails.
  network.SetOnline(false);
  Launch();
  WaitFor("We can't reach our servers. Trying again in 5...");
  Snapshot("start-offline");
  WaitFor("We can't reach our servers. Trying again in 1...", 5s);
  // Twenty seconds cover several countdowns, which shows that the game keeps trying and does not
  // give up after the first.
  Run(20s);
  network.SetOnline(true);
  ReachDashboard();
  // Registration is not part of reaching the dashboard and may finish later, so it gets a wait of
  // its own.
  WaitUntil("the device's registration", [&] { return Service<INetworkDevicesService>().Registered(); });
}

TEST_F(AccountJourney, AClockThatTheServersRefuseIsNamedWhileStartUpCountsDown) {
  // The device's clock reads 20 hours ahead of UTC, as no time zone's does.
  clock.SetZone("Nowhere", 20h);
  Launch();
  WaitFor("Your device's clock is wrong: set its date, time and time zone. Trying again in 5...");
  Snapshot("start-wrong-clock");
  WaitFor("Your device's clock is wrong: set its date, time and time zone. Trying again in 1...", 5s);
  // A refused clock must not be mistaken for missing servers, so the message for being offline may
  // not appear.
  EXPECT_FALSE(Shows("We can't reach our servers. Trying again in 5..."));
  // Set right, the clock lets the player in at the next try, whatever zone the sandbox keeps.
  clock.SetZone("Asia/Kolkata", 5h + 30min);
  ReachDashboard();
  EXPECT_GT(Requests("/balance/").size(), 0u);
}

TEST_F(AccountJourney, AClockThatMovesDuringASessionCostsThePlayerNothing) {
  ReachDashboard();
  // An hour on, as a change to summer time or a player's hand would move it: the game signs in again once, in the zone
  // the device keeps now, and the shop opens as ever.
  clock.SetZone("Later", 1h);
  Click("ShopButton");
  WaitFor("ChipsTab");
  Run(3s);
  for (const char* warning : {"Shop not available", "Check your clock", "Connection error"}) {
    EXPECT_FALSE(Shows(warning)) << warning;
  }
  // The first entry is the login at the start, the second the renewal after the zone changed. More
  // would mean that several refused requests each signed in again.
  EXPECT_THAT(Logins(), ElementsAre("silent", "silent"));
  const std::string renewed = Service<IAuthenticationService>().CurrentSession().SessionToken();
  EXPECT_EQ(Service<INativeInterface>().DORRIXSessionToken(), renewed) << "the next start resumes the new session";

  // The next start resumes it, and the player never hears of the clock.
  Quit();
  ReachDashboard();
  Click("ShopButton");
  WaitFor("ChipsTab");
  EXPECT_FALSE(Shows("Check your clock"));
  EXPECT_THAT(Logins(), ElementsAre("silent", "silent", "session"));

  // A social player signs in again with the social account, as its device alone no longer leads to it.
  PressBack();
  WaitFor("PlayNowTile");
  UpgradeGuest();
  const std::string player = UserId();
  // The count is taken after the upgrade, so only the renewal caused by the next zone change is
  // measured.
  const std::size_t logins = Logins().size();
  clock.SetZone("Later still", 2h);
  Click("ShopButton");
  WaitFor("ChipsTab");
  EXPECT_FALSE(Shows("Check your clock"));
  ASSERT_EQ(Logins().size(), logins + 1);
  EXPECT_EQ(Logins().back(), "facebook+silent");
  EXPECT_EQ(UserId(), player);
}

TEST_F(AccountJourney, AClockSetWrongDuringASessionIsNamedOnceSinceSigningInAgainCannotHelp) {
  ReachDashboard();
  // 20 hours ahead of UTC, as no time zone is: a sign-in again is refused as well.
  clock.SetZone("Nowhere", 20h);
  Click("ShopButton");
  WaitFor("Check your clock");
  EXPECT_TRUE(
      Shows("Your device's clock has changed since you signed in, so our servers turn the game's requests "
            "away. Set its date, time and time zone, then start the game again."));
  Run(1s);
  Snapshot("wrong-clock-in-session");
  EXPECT_GT(Logins().size(), 1u) << "the game tried to sign in again";
  Click("OK");
  WaitUntilGone("Check your clock");
  // The game goes on for three seconds after the dialog is closed, so a repeat would have time to
  // show.
  Run(3s);
  EXPECT_FALSE(Shows("Check your clock")) << "once a run";
}

TEST_F(AccountJourney, OnlyAValidHigherMinimumVersionStopsTheApp) {
  // None of these may stop the app: "1.0.0" and "1.0" are not above its version, "0.99.9" is
  // lower, and "abc" is no number. "2" and "2.0.0.0.0" would be higher, so they pass only because
  // they have too few or too many parts.
  for (const char* minimum : {"1.0.0", "1.0", "0.99.9", "abc", "2", "2.0.0.0.0"}) {
    SCOPED_TRACE(minimum);
    sandbox->BackDoor().SetFeatureConfig("minVersion", minimum);
    Launch();
    WaitFor("USATermsOfService_popup");
  }
  EXPECT_TRUE(TestLog::Contains("Invalid version number - abc"));

  // A fourth part of 1 is enough to lie above the app's version, so this minimum must stop it.
  sandbox->BackDoor().SetFeatureConfig("minVersion", "1.0.0.1");
  Launch();
  Click("OpenStoreButton");
  // The back key closes other popups, but this one has to stay, and the five seconds show that
  // start-up does not continue behind it.
  PressBack();
  Run(5s);
  Snapshot("forced-upgrade");
  EXPECT_TRUE(Shows("ForceUpgrade_popup"));
  EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=com.orlund.vorlixpoker"));
}

TEST_F(AccountJourney, NoLogLineAndNoFileHoldsTheSessionToken) {
  ReachDashboard();
  // The token is copied before quitting, since the session is no longer available afterwards.
  const std::string token = Service<IAuthenticationService>().CurrentSession().SessionToken();
  Quit();
  // Saving after the game has quit puts the last preferences on disk, so the search below covers
  // them too.
  preferences.Save();
  EXPECT_FALSE(TestLog::Contains(token));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    // An entry without readable content, such as a folder, counts as empty. The path is printed on
    // failure, but not the token.
    EXPECT_FALSE(text::Contains(files::Read(entry.path()).value_or(""), token)) << entry.path();
  }
}

}  // namespace
}  // namespace vorlix
