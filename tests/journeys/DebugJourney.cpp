// The testers' tools in the running game: the debug panel's pages and the bug report.
#include "debug/bug_reporter/BugReporter.h"
#include "debug/panel_pages/AccountPages.h"
#include "debug/time_machine/PokerTimeMachine.h"
#include "modules/cards/view/CardViews.h"
#include "modules/deep_links/IDeepLinkService.h"
#include "modules/gigs/IGigsService.h"
#include "modules/leaderboard/ILeaderboardService.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/NakamaService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker/VerboseLog.h"
#include "modules/poker_room/view/HandViews.h"
#include "modules/poker_room/view/PokerTableView.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/utils/FormattingTools.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/IDevice.h"
#include "platform/runtime/SignalBus.h"
#include "platform/scene/Widgets.h"
#include "platform/vendors/debug_panel/DebugPanel.h"
#include "tests/harness/TestLog.h"
#include "tests/journeys/GameTest.h"
#include "tests/smtp/SmtpTestServer.h"

namespace vorlix {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Works the testers' tools through the panel and its popups as a tester would, then checks the
// effect in the models, the sandbox backend, the recorded requests or the log. The fixture's
// helpers build on one another: a page is opened, an entry is scrolled into view, and then it is
// pressed or filled in. Settings, sandbox options and the mail server must be ready before the
// dashboard is reached, because the game starts with them. Tests that rig a match change the debug
// record before they join a table. Much of the work is asynchronous, so a balance or state is read
// first and its change awaited afterwards.
class DebugJourney : public GameTest {
protected:
  void OpenPage(const std::string& title) {
    // F12 toggles the panel, so pressing it while the panel is open would close it.
    if (!Shows("DebugPanel")) PressKey(Qt::Key_F12);
    Reveal("DebugPage_" + title);
    Click("DebugPage_" + title);
  }

  /// Scrolls the open page until the target lies in the middle of its view, as a tester would.
  void Reveal(const std::string& target) {
    QQuickItem& item = Get(target);
    // Climbs from the entry to the nearest scrolling ancestor.
    QQuickItem* list = item.parentItem();
    while (list && !list->inherits("QQuickFlickable")) list = list->parentItem();
    // An entry outside a scrolling list has nothing to scroll.
    if (!list) return;
    // Positions are measured against the list's content, which moves with the scrolling, so the
    // result does not depend on how far the list is scrolled now.
    const auto* content = list->property("contentItem").value<QQuickItem*>();
    const double top = item.mapToItem(content, QPointF{0, 0}).y();
    // The furthest the list can scroll, or 0 when the content is shorter than the view. With a
    // content of 1000 and a view of 400 it is 600: an entry 40 high at 700 scrolls to 700 + 20 -
    // 200 = 520, and one at 20 would give -160 and is held at 0.
    const double most = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
    list->setProperty("contentY", std::clamp(top + item.height() / 2 - list->height() / 2, 0.0, most));
    // Lets the new position take effect before a click is aimed at the entry.
    Run(0.1s);
  }

  /// Presses a button or a switch of the open page.
  void Press(const std::string& label) {
    Reveal("DebugEntry_" + label);
    Click("DebugEntry_" + label);
  }

  /// Types into a number or text field of the open page and sets it.
  void Enter(const std::string& label, const std::string& value) {
    Reveal("DebugEntry_" + label);
    Type("DebugEntry_" + label, value);
    // Typing alone changes nothing in the game; the value is handed over by the entry's own Set
    // button.
    Click("DebugEntry_" + label + "_Set");
  }

  /// Sits the player down at a table of the match server, as the lobby would.
  void JoinMatch() {
    bool joined = false;
    // The callback writes to a local, which stays alive because the wait below holds this method
    // until the callback has run. The first state is awaited too, since callers read it at once.
    Service<IPokerService>().FindMatch(std::nullopt, [&] { joined = true; });
    WaitUntil("a seat at a table", [&] { return joined && Service<PokerModel>().State(); });
  }

  const GigPtr& GigOf(const std::string& key) {
    for (const GigPtr& gig : Service<IGigsService>().Gigs()) {
      if (gig->Key() == key) return gig;
    }
    // Throws instead of returning null, so callers may use the result without a check.
    throw std::runtime_error("no gig " + key);
  }

  /// The settings "bugReporter" that send reports to the server.
  static Json MailAccount(const SmtpTestServer& server) {
    // The port and the certificate file come from the running server, so it must exist before the
    // settings are made. The password is also one of the texts that a report must not contain.
    return {{"smtpServer", "localhost"},    {"smtpPort", server.Port()},  {"mailSender", "reporter@vorlix.test"},
            {"mailPass", "right password"}, {"qaMail", "qa@vorlix.test"}, {"caFile", server.CaFile().string()}};
  }

  /// The text of the mail's attachment of that name.
  static std::string Attachment(const std::string& mail, const std::string& name) {
    // Finds the part by its file name; its content starts after the blank line that ends the
    // headers. A missing part, or one that does not decode, gives an empty text, so a caller that
    // checks for absence must first prove there is content.
    const std::string header = "filename=\"" + name + "\"";
    const auto at = mail.find(header);
    if (at == std::string::npos) return {};
    const auto start = mail.find("\r\n\r\n", at) + 4;
    // The content ends at the next "--", which opens the boundary line. Base64 has no hyphen, so
    // the content itself cannot end the search early.
    std::string encoded = mail.substr(start, mail.find("--", start) - start);
    // Mail breaks base64 into lines, and the breaks are taken out before decoding.
    std::erase_if(encoded, [](char c) { return c == '\r' || c == '\n'; });
    return crypto::FromBase64(encoded).value_or("");
  }

  // A member, so it outlives the server that a test creates as a local with this path.
  TemporaryFolder mailFolder;
};

TEST_F(DebugJourney, F12OpensThePanelWhoseBalancePageChangesTheChips) {
  ReachDashboard();
  PressKey(Qt::Key_F12);
  WaitFor("DebugPanel");
  Run(0.5s);
  Snapshot("debug-panel");
  const std::int64_t before = BackendBalance("chip");

  OpenPage("Balance");
  // The fraction is dropped, not rounded: 5000.9 adds 5000.
  Enter("ChipsAmount", "5000.9");
  Click("DebugEntry_Chips Balance Add");
  WaitUntil("the chips to be added", [&] { return BackendBalance("chip") == before + 5000; });
  // Uses the amount still set from before, so the balance must return exactly to where it began.
  Click("DebugEntry_Chips Balance Deduct");
  WaitUntil("the chips to be taken", [&] { return BackendBalance("chip") == before; });
  Press("Gold Balance Create");
  WaitUntil("the gold to be set to nothing", [&] { return BackendBalance("gold") == 0; });
  Run(0.5s);
  Snapshot("debug-panel-balance");

  PressKey(Qt::Key_F12);
  WaitUntilGone("DebugPanel");
}

TEST_F(DebugJourney, WithoutTestersPrivilegesWhatNeedsTheMasterSecretIsUnavailable) {
  // Must be set before the sandbox is started, and the sandbox before the game reaches the
  // dashboard, or the game would run with the privileges.
  sandboxOptions.TestersPrivileges = false;
  StartSandbox();
  ReachDashboard();
  const std::int64_t before = BackendBalance("chip");
  OpenPage("Balance");
  const std::pair<const char*, const char*> actions[] = {{"Balance", "Chips Balance Create"},
                                                         {"Credentials", "Delete DORRIX user on server"}};
  for (const auto& [page, action] : actions) {
    SCOPED_TRACE(action);
    OpenPage(page);
    Reveal(std::string("DebugEntry_") + action);
    // The entry stays on the page but cannot be pressed, and its label gives the reason in place
    // of the action's name.
    EXPECT_FALSE(CanClick(std::string("DebugEntry_") + action));
    EXPECT_EQ(Get(std::string("DebugEntry_") + action).property("text").toString().toStdString(),
              MasterSecretUnavailable);
  }
  Snapshot("debug-panel-without-master-secret");

  // What the player's own session signs still works.
  OpenPage("Balance");
  Enter("ChipsAmount", "700");
  Press("Chips Balance Add");
  WaitUntil("the chips to be added", [&] { return BackendBalance("chip") == before + 700; });
}

TEST_F(DebugJourney, TheCredentialsPageMasksTheSessionTokenAndReplacesItInBothPlaces) {
  ReachDashboard();
  OpenPage("Credentials");
  Run(0.6s);
  const std::string token = Service<INativeInterface>().DORRIXSessionToken();
  // An empty token would be found in every text, and the check for its absence would fail for the
  // wrong reason.
  ASSERT_FALSE(token.empty());
  const std::vector<std::string> texts = Texts("DebugPanel");
  // Looks through the texts of the whole panel, not just the token's field, so the token cannot
  // show up elsewhere on the page.
  EXPECT_THAT(texts, Not(Contains(HasSubstr(token))));
  EXPECT_THAT(texts, Contains(HasSubstr("characters)")));
  Snapshot("debug-panel-credentials");

  // What is typed replaces the token in both places; the mask written back unchanged replaces nothing.
  Enter("DORRIXSessionToken", CredentialsSROptions::MaskToken(token));
  EXPECT_EQ(Service<INativeInterface>().DORRIXSessionToken(), token);
  // The token is kept by the native interface and by the current session; a change that reached
  // one alone would leave them in disagreement.
  Enter("DORRIXSessionToken", "typed-token");
  EXPECT_EQ(Service<INativeInterface>().DORRIXSessionToken(), "typed-token");
  EXPECT_EQ(Service<IAuthenticationService>().CurrentSession().SessionToken(), "typed-token");
  Click("DebugEntry_Delete DORRIX Session Token");
  EXPECT_EQ(Service<INativeInterface>().DORRIXSessionToken(), "");
  EXPECT_EQ(Service<IAuthenticationService>().CurrentSession().SessionToken(), "");
}

TEST_F(DebugJourney, ABugReportArrivesWithItsAttachments) {
  SmtpTestServer server(mailFolder.Path());
  // The settings need the server's port, and the game needs the settings before it starts.
  settings = Settings(Json{{"bugReporter", MailAccount(server)}});
  ReachDashboard();
  OpenPage("Bug Report");
  Click("DebugEntry_Send Bug Report");
  WaitUntilGone("DebugPanel");
  WaitFor("BugReporterWindow");
  Run(1s);
  Snapshot("bug-reporter");
  EXPECT_TRUE(Shows("to qa@vorlix.test"));
  // One valid recipient and one that is not an address: the expected list below shows that the
  // second is dropped without stopping the mail.
  Type("BugExtraRecipients", "dev@vorlix.test, not an address");
  Click("BugSend");
  WaitUntilGone("BugReporterWindow");

  const std::optional<ReceivedMail> mail = server.TakeMail();
  ASSERT_TRUE(mail);
  // The comparison is exact and ordered: the configured recipient first, then the added one.
  EXPECT_EQ(mail->To, (std::vector<std::string>{"<qa@vorlix.test>", "<dev@vorlix.test>"}));
  for (const char* name : {"Screen Capture.png", "Applicaton log.txt", "System information.txt", "Breadcrumbs.txt",
                           "User information.txt", "User feature configs.txt"})
    EXPECT_THAT(mail->Data, HasSubstr(name));

  // The system information tells what the device and the program are.
  const std::string info = Attachment(mail->Data, "System information.txt");
  // The tabs belong to the expected text, so a label counts only with the padding that lines up
  // its value.
  for (const char* line : {"Operating System\t\t\t", "Qt Version\t\t\t\t", "Debug\t\t\t\t\t", "System Language\t\t\t\t",
                           "DPI\t\t\t\t\t", "Level Play Time\t\t\t\t", "Current Level\t\t\t\t",
                           "Graphics\n----------------------------\nDevice Type\t\t\t\t"})
    EXPECT_THAT(info, HasSubstr(line));
  // The device's id signs its guest in, so the report tells only a short digest of it.
  const std::string device = Service<IDeviceInfoService>().GetDeviceInfo().AndroidId;
  ASSERT_FALSE(device.empty());
  EXPECT_THAT(info, AllOf(HasSubstr("Android ID\t\t\t\tsha256:"), Not(HasSubstr(device))));
}

TEST_F(DebugJourney, AReportAfterAPurchaseALogoutAndANewLoginHoldsNoSecret) {
  SmtpTestServer server(mailFolder.Path());
  // Debug logging of the backend is switched on so that the log holds the requests in which
  // secrets could appear.
  settings = Settings(Json{{"backend", {{"debug", true}}}, {"bugReporter", MailAccount(server)}});
  ReachDashboard();
  // Must be read now, because the logout and the new login replace it.
  const std::string firstToken = Service<INativeInterface>().DORRIXSessionToken();
  Click("ShopButton");
  Click("ChipsTab");
  WaitFor("ChipsTile0");
  Click("$0.99");
  Click("PaymentPay");
  WaitFor("Reloaded!");
  Click("OK");
  // Takes the receipt from the recorded request, so the search uses the very text that was sent.
  const Json verified = Json::parse(Requests("/store/v1/orders/verify").at(0).Body);
  const std::string receipt = verified.at("receipt");
  // The receipt is base64 around a JSON object. Its decoded form and its signature are searched
  // for separately, as a log could hold either without the encoded text.
  const Json payment = Json::parse(crypto::FromBase64(receipt).value());

  Click("SettingsButton");
  Click("LogOutButton");
  Click("GuestButton");
  ReachDashboard();
  const std::string secondToken = Service<INativeInterface>().DORRIXSessionToken();
  // Two different tokens are needed to show that the report hides the earlier session's as well as
  // the current one's.
  ASSERT_NE(firstToken, secondToken);
  OpenPage("Bug Report");
  Click("DebugEntry_Send Bug Report");
  Click("BugSend");
  WaitUntilGone("BugReporterWindow");
  const std::optional<ReceivedMail> mail = server.TakeMail();
  ASSERT_TRUE(mail);
  // Joins the text attachments into one, so a single search covers them. A missing attachment adds
  // nothing, which is why content is asserted next.
  std::string report;
  for (const char* name :
       {"Applicaton log.txt", "Logged errors.txt", "Logged exceptions.txt", "Logged warnings.txt",
        "System information.txt", "Breadcrumbs.txt", "User feature configs.txt", "User information.txt"})
    report += Attachment(mail->Data, name);
  // Proves that the requests are in the report, the purchase among them. Without this, an empty
  // report would pass the search for secrets.
  ASSERT_THAT(report, HasSubstr("[Api Call][POST] - "));
  ASSERT_THAT(report, HasSubstr("/store/v1/orders/verify"));

  const Settings client = sandbox->ClientSettings();
  const std::string signingKey = client.GetString("billing.signingKey");
  // The signing key is represented by 64 characters after its first line break, because the whole
  // key spans several lines and a log that altered the breaks would no longer match it. Without a
  // line break, find gives npos, which wraps to 0 when one is added, and the piece starts at the
  // beginning.
  const std::pair<const char*, std::string> secrets[] = {
      {"the first session token", firstToken},
      {"the second session token", secondToken},
      {"the receipt as sent", receipt},
      {"the receipt's signature", payment.at("signature")},
      {"the receipt", payment.dump()},
      {"the store's signing key", signingKey.substr(signingKey.find('\n') + 1, 64)},
      {"the mail password", "right password"},
      {"the app secret", client.GetString("backend.appSecret")},
      {"the user secret", client.GetString("backend.userSecret")},
      {"the master secret", client.GetString("backend.masterSecret")},
      {"the match server's key", client.GetString("matchServer.serverKey")},
      {"the device's id", Service<IDeviceInfoService>().GetDeviceInfo().AndroidId},
  };
  for (const auto& [what, secret] : secrets) {
    // An empty value is contained in every text, so it would fail the next check without saying
    // anything about the report.
    ASSERT_FALSE(secret.empty()) << what;
    EXPECT_THAT(report, Not(HasSubstr(secret))) << what;
  }
  // Nor does the request log itself show the device's id, which signs its guest in.
  EXPECT_EQ(TestLog::Count(Service<IDeviceInfoService>().GetDeviceInfo().AndroidId), 0);
}

TEST_F(DebugJourney, WithoutAMailAccountTheReportSaysSoAndKeepsItsText) {
  ReachDashboard();
  // Opened through the service instead of the panel, so the window has to work without the page.
  Service<IBugReporter>().Show();
  WaitFor("BugReporterWindow");
  Click("BugSend");
  WaitFor("No mail account is set up for bug reports.", 2s);
  Run(0.5s);
  Snapshot("bug-reporter-no-account");
  // A failed send leaves the window open, so the tester can still reach what was written.
  EXPECT_TRUE(Shows("BugReporterWindow"));
}

TEST_F(DebugJourney, TheDebugPopupRigsTheNextMatchWithTheRoyalFlush) {
  ReachDashboard();
  auto& poker = Service<PokerModel>();
  OpenPage("Poker Room");
  // Set here so that the end of the test can show that the popup replaces the record and does not
  // merge into it.
  Enter("NumberOfBots", "3");
  ASSERT_EQ(poker.MatchDebug->number_fill_bots, 3);
  Click("DebugEntry_OpenDebugPanel");
  WaitUntilGone("DebugPanel");
  WaitFor("PokerDebugPopup");
  // The built-in scenarios, then the one of the feature configuration.
  for (const char* name : {"Royal Flush", "Flush", "4 way split 4Ok", "2 way split  w/ straight", "Aces Cracked"})
    WaitFor(std::string("PokerDebugScenario_") + name);
  // Nothing can be played until a scenario is chosen.
  EXPECT_FALSE(Get<Button>("PokerDebugPlay").interactable);
  EXPECT_EQ(Get<InputField>("PokerDebugTimeout").Text(), "-1");

  Click("PokerDebugScenario_Royal Flush");
  Run(0.6s);
  Snapshot("poker-debug-popup");
  // The cards stand in dealing order: two for each of three players, here AH and KH for the first,
  // then the five of the board from QH on.
  EXPECT_TRUE(Shows("AH,KH,2S,3S,2C,3C,QH,JH,10H,9H,8H,"));
  EXPECT_THAT(Texts("PokerDebugPlayers"), Contains(HasSubstr("Player Seat:1 myself dealer")));
  Type("PokerDebugTimeout", "30");
  Click("PokerDebugControlBots");
  Click("PokerDebugPlay");
  WaitUntilGone("PokerDebugPopup");

  // The whole record is new: the bot count set on the page has gone with the old one.
  const PokerMatchDebugDTO& debug = *poker.MatchDebug;
  // Ends the test when there is no scenario, because the next line reads through it.
  ASSERT_TRUE(debug.scenario);
  EXPECT_EQ(debug.scenario->name, "Royal Flush");
  EXPECT_EQ(debug.player_timeout, 30);
  EXPECT_TRUE(debug.control_bots);
  EXPECT_FALSE(debug.number_fill_bots);
  EXPECT_EQ(Service<IOrchestrator>().LastLocation(), "debug_panel");
}

TEST_F(DebugJourney, ARiggedMatchDealsTheScenariosCards) {
  ReachDashboard();
  auto& poker = Service<PokerModel>();
  // Writes the scenario straight into the record, without the popup. It must be there before the
  // match is asked for, as the deal follows it.
  poker.MatchDebug->scenario = poker.TestScenariosList.scenarios.at(0);
  poker.MatchDebug->control_bots = true;
  bool joined = false;
  Service<IPokerService>().FindMatch(std::nullopt, [&] { joined = true; });
  // The conditions are tested from left to right, so the hand is looked at only once a state
  // exists.
  WaitUntil("the rigged deal", [&] { return joined && poker.State() && poker.State()->hand.size() == 2; });
  const GameStateDTO& state = *poker.State();
  EXPECT_EQ(state.seat, 1);
  EXPECT_EQ(state.dealer_seat, 1);
  // Rank and suit of both cards joined in order: "AH" and "KH" give "AHKH", so swapped cards would
  // fail.
  EXPECT_EQ(state.hand[0].rank + state.hand[0].suit + state.hand[1].rank + state.hand[1].suit, "AHKH");
  Service<IPokerService>().Disconnect();
}

TEST_F(DebugJourney, CancelLeavesTheDebugRecordAsItWas) {
  ReachDashboard();
  auto& poker = Service<PokerModel>();
  // Keeps a shared pointer to the record itself, not a copy of its content. The checks below need
  // both halves: the pointer shows that no new record took its place, and the empty scenario that
  // the choice was not written into the old one.
  const std::shared_ptr<PokerMatchDebugDTO> before = poker.MatchDebug;
  OpenPage("Poker Room");
  Click("DebugEntry_OpenDebugPanel");
  WaitFor("PokerDebugScenario_Flush");
  Click("PokerDebugScenario_Flush");
  Click("PokerDebugCancel");
  WaitUntilGone("PokerDebugPopup");
  EXPECT_EQ(poker.MatchDebug, before);
  EXPECT_FALSE(poker.MatchDebug->scenario);
  EXPECT_EQ(AppState(), KSTState::DASHBOARD);
}

TEST_F(DebugJourney, TheDeepLinkPageRedeemsItsGiftCode) {
  ReachDashboard();
  std::vector<std::string> redeemed;
  // Listens before the link is sent, because a signal fired earlier would not be noticed.
  const Subscription watching = Service<SignalBus>().Subscribe<RedeemGiftSignal>(
      [&](const auto& signal) { redeemed.push_back(signal.GiftCode); });
  OpenPage("Deep Link");
  Enter("giftCode", "WELCOME");
  Press("Send DeepLink Redeem");
  Run(0.5s);
  Snapshot("debug-panel-deep-link");
  EXPECT_EQ(redeemed, std::vector<std::string>{"WELCOME"});
  // The link must be used up by the redemption and not left waiting to be handled again.
  EXPECT_FALSE(Service<IDeepLinkService>().AreLinksPending());
}

TEST_F(DebugJourney, TheGigsPageReportsAMadeUpHand) {
  ReachDashboard();
  // The gigs load after the dashboard appears, and looking one up before that would throw.
  WaitUntil("the gigs", [&] { return Service<IGigsService>().Gigs().size() == 4; });
  const std::int64_t chipsBefore = GigOf("win-chips")->Progress();
  const std::int64_t winsBefore = GigOf("win-hands")->Progress();

  OpenPage("Gigs");
  EXPECT_EQ(TextOf("DebugEntry_Hand value"), "Pair");
  // Two steps lead from Pair to Three_of_a_Kind, as one hand value lies between them.
  Press("Hand value_Next");
  Press("Hand value_Next");
  EXPECT_EQ(TextOf("DebugEntry_Hand value"), "Three_of_a_Kind");
  // The fraction is dropped here too, so the gig must grow by 30000.
  Enter("Winnings", "30000.9");
  Run(0.5s);
  Snapshot("debug-panel-gigs");
  Press("ProgressGig");
  WaitUntil("the hand to count", [&] { return GigOf("win-chips")->Progress() == chipsBefore + 30000; });
  EXPECT_EQ(GigOf("win-hands")->Progress(), winsBefore + 1);
  const Json event = Json::parse(Requests("/challenge/v2/contribute").back().Body);
  // The event has its own spelling of the hand, different from the page's, and carries the win as
  // the text "True", not as a JSON boolean.
  EXPECT_EQ(event["hand"], "3 of a Kind");
  EXPECT_EQ(event["win"], "True");

  // A lost hand wins no chips, whatever the field holds.
  Press("PlayerWon");
  Press("ProgressGig");
  WaitUntil("the lost hand to be sent", [&] { return Requests("/challenge/v2/contribute").size() == 2; });
  // The request has been sent, but its effect may come later; the extra second gives wrong
  // progress time to show.
  Run(1s);
  EXPECT_EQ(GigOf("win-chips")->Progress(), chipsBefore + 30000);
  EXPECT_EQ(GigOf("win-hands")->Progress(), winsBefore + 1);
}

TEST_F(DebugJourney, TheLeaderboardPageContributesAndChangesThePeriod) {
  ReachDashboard();
  OpenPage("Leaderboard");
  Press("Contribution Type_Next");
  EXPECT_EQ(TextOf("DebugEntry_Contribution Type"), "Pot");
  Enter("Contribution Value", "987654321");
  Press("Contribute");
  // The score must have been sent before the ranks are asked for, or the player might be missing
  // from them.
  WaitUntil("the score to be sent", [&] { return !Requests("/leaderboard/v1/ranks/user").empty(); });
  Run(0.5s);

  Press("Current Interval_Next");
  EXPECT_EQ(TextOf("DebugEntry_Current Interval"), "Now");
  Snapshot("debug-panel-leaderboard");
  std::vector<RankedUserPtr> ranks;
  // No period is passed in this call; the request path checked below ends in "now", which shows
  // that the page's choice is applied.
  Service<ILeaderboardService>().GetRankedUsers(
      LeaderboardType::Pot, false, 50, [&](std::vector<RankedUserPtr> users) { ranks = std::move(users); }, {});
  WaitUntil("the pot leaderboard", [&] { return !ranks.empty(); });
  EXPECT_FALSE(Requests("/ranks/global-vlx/all/pot/now").empty());
  EXPECT_EQ(ranks.front()->KstUser().Id(), UserId());
  // The score is large enough to put the player first, so the front entry must be the player's
  // own.
  EXPECT_EQ(ranks.front()->Score(), 987654321);
}

TEST_F(DebugJourney, ThePokerRoomPageRecordsCopiesAndReplaysARiggedHand) {
  ReachDashboard();
  auto& poker = Service<PokerModel>();
  auto& timeMachine = Service<PokerTimeMachine>();
  OpenPage("Poker Room");
  EXPECT_EQ(Get<InputField>("DebugEntry_NumberOfBots").Text(), "-1");
  Enter("PlayerTimeout", "-1");
  EXPECT_EQ(poker.MatchDebug->player_timeout, -1);
  Enter("PlayerTimeout", "60");
  // Switched on before the match is joined, so that the recording holds the hand from its first
  // state.
  Press("Time Machine");
  Press("Control Bots");
  ASSERT_TRUE(timeMachine.Enabled());
  ASSERT_TRUE(poker.MatchDebug->control_bots);
  Run(0.5s);
  Snapshot("debug-panel-poker-room");

  poker.MatchDebug->scenario = poker.TestScenariosList.scenarios.at(0);
  JoinMatch();
  // Three views, one for each player of the scenario.
  WaitUntil("every seat's view", [&] { return timeMachine.AvailablePlayers().size() == 3; });

  Press("Copy states to Clipboard");
  const std::string copied = Service<IDevice>().Clipboard();
  EXPECT_EQ(copied, timeMachine.ToJson(true));
  EXPECT_THAT(copied, HasSubstr("\"states\""));

  // The replay starts with the first recorded player at state 0 and puts that state into the
  // model, where the table would read it.
  Press("Paste from Clipboard and Replay");
  ASSERT_TRUE(timeMachine.Replaying());
  EXPECT_EQ(timeMachine.SelectedPlayer(), timeMachine.AvailablePlayers().front());
  EXPECT_EQ(timeMachine.CurrentStateIndex(), 0);
  ASSERT_TRUE(poker.State()->profile);
  EXPECT_EQ(poker.State()->profile->nickname, timeMachine.SelectedPlayer());
  // Ends the replay before the checks that concern the live table.
  timeMachine.Stop();

  const std::int64_t chips = BackendBalance("chip");
  Press("Add100KChipsToTable");
  // The top-up is paid from the player's balance, so the backend must show exactly 100,000 less.
  WaitUntil("the top-up to be paid", [&] { return BackendBalance("chip") == chips - 100'000; });
  // No table has set the out-of-chips hook yet.
  Press("TestBustoPopup");
  Run(0.5s);
  EXPECT_TRUE(Shows("DebugPanel"));
  Service<IPokerService>().Disconnect();
}

/// What a card view shows, as the scenarios write it: "AH".
std::string Named(const CardFaceView& card) {
  return card.Card().rank + card.Card().suit;
}

TEST_F(DebugJourney, AtTheTableTheTimeMachineStepsThroughTheRoyalFlushAndPastesItBack) {
  ReachDashboard();
  auto& poker = Service<PokerModel>();
  auto& timeMachine = Service<PokerTimeMachine>();
  OpenPage("Poker Room");
  Press("Time Machine");
  ASSERT_TRUE(timeMachine.Enabled());
  Click("DebugEntry_OpenDebugPanel");
  // The popup takes the panel's place, so the panel must have gone before the popup is used.
  WaitUntilGone("DebugPanel");
  WaitFor("PokerDebugScenario_Royal Flush");
  Click("PokerDebugScenario_Royal Flush");
  Click("PokerDebugPlay");
  WaitForState(KSTState::ROOM);

  // The rigged deal, on screen: the player's own cards first, then the board once the hand is played out.
  PokerTableView& table = Get<PokerTableView>("PokerRoomSkinned_screen");
  const TestScenarioDTO& scenario = poker.TestScenariosList.scenarios.at(0);
  // Writes a scenario card as rank and suit, the form that a card view is turned into, so both can
  // be compared as text.
  const auto cardOf = [&](std::size_t index) { return scenario.cards.at(index).rank + scenario.cards.at(index).suit; };
  // Waits for the second card, so the first can be checked right after without a wait of its own.
  WaitUntil(
      "the rigged hole cards", [&] { return Shows("OwnCard2") && Named(*table.ownHand->card2) == "KH"; }, 60s);
  EXPECT_EQ(Named(*table.ownHand->card1), "AH");
  WaitFor("TimeMachine");
  EXPECT_EQ(TextOf("TimeMachineReplay"), "R");
  WaitUntil(
      "the hand to be played out",
      [&] {
        // Plays the first move on offer, checking before calling and calling before going all in,
        // so the hand goes on to the showdown without a fold. One click for each poll: the buttons
        // may change after it, so the rest are left for the next look.
        for (const char* move : {"CheckButton", "CallButton", "AllInButton"}) {
          if (CanClick(move)) {
            Click(move);
            break;
          }
        }
        // The model can end the hand before the table has finished showing it, so the view must be
        // at rest with five cards on the board as well.
        return poker.HandHasEnded() && !table.IsUpdating() && table.communityHand->cardsOnTable == 5;
      },
      180s);
  // Six hole cards come first in the scenario, so board card 0 is scenario card 6, QH, and board
  // card 4 is card 10, 8H.
  for (std::size_t card = 0; card < 5; ++card) EXPECT_EQ(Named(*table.communityHand->cards[card]), cardOf(6 + card));
  Run(1s);
  Snapshot("table-royal-flush");

  // The overlay replays the player's own view from its first state, and steps both ways round.
  Click("TimeMachineReplay");
  ASSERT_TRUE(timeMachine.Replaying());
  const std::string own = timeMachine.SelectedPlayer();
  EXPECT_EQ(poker.State()->profile->nickname, own);
  // The button shows "R" while the table is live and the index of the state during a replay.
  EXPECT_EQ(TextOf("TimeMachineReplay"), "0");
  EXPECT_EQ(TextOf("TimeMachinePlayers"), own);
  const std::string first = poker.State()->id;
  Click("TimeMachineNext");
  EXPECT_EQ(TextOf("TimeMachineReplay"), "1");
  EXPECT_NE(poker.State()->id, first);
  // From index 1 the first step back gives 0 and the second wraps round to the last state, so the
  // index must end above 1. That needs a recording of at least three states.
  Click("TimeMachinePrevious");
  Click("TimeMachinePrevious");
  EXPECT_GT(timeMachine.CurrentStateIndex(), 1);
  EXPECT_EQ(TextOf("TimeMachineReplay"), std::to_string(timeMachine.CurrentStateIndex()));
  Run(1s);
  Snapshot("table-time-machine-replay");

  // Copied from the page and pasted back, the hand replays from the first recorded player's first state.
  OpenPage("Poker Room");
  Press("Copy states to Clipboard");
  // Copying during a replay must still give the whole recording, not just the state on screen.
  EXPECT_EQ(Service<IDevice>().Clipboard(), timeMachine.ToJson(true));
  Press("Paste from Clipboard and Replay");
  // The panel is closed to get back to the overlay, whose buttons are used next.
  PressKey(Qt::Key_F12);
  WaitUntilGone("DebugPanel");
  ASSERT_TRUE(timeMachine.Replaying());
  EXPECT_EQ(timeMachine.SelectedPlayer(), timeMachine.AvailablePlayers().front());
  EXPECT_EQ(TextOf("TimeMachineReplay"), "0");
  EXPECT_EQ(TextOf("TimeMachinePlayers"), timeMachine.SelectedPlayer());

  // Pressed again, the replay stops and the table follows the server once more.
  const GameStatePtr replayed = poker.State();
  Click("TimeMachineReplay");
  EXPECT_FALSE(timeMachine.Replaying());
  EXPECT_EQ(TextOf("TimeMachineReplay"), "R");
  // A new state object with the player's own name is needed: the replay may have been showing
  // another player's view.
  WaitUntil(
      "a live snapshot", [&] { return poker.State() != replayed && poker.State()->profile->nickname == own; }, 60s);
}

TEST_F(DebugJourney, AtTheTableThePokerRoomPageTopsUpTheStackAndOffersChipsToTheBusted) {
  ReachDashboard();
  // As a player goes: the stake lobby, and PLAY.
  Click("PokerRoomsTile");
  Click("CashGamesTile");
  Click("SelectYourStakesLobby/PlayButton");
  WaitForState(KSTState::ROOM);
  PokerTableView& table = Get<PokerTableView>("PokerRoomSkinned_screen");
  WaitUntil(
      "a seat at the table", [&] { return table.ownSeat->IsVisible(); }, 60s);
  // The time machine was not switched on in this test, so its overlay must stay away.
  EXPECT_FALSE(Shows("TimeMachine"));
  // Reads the stack from the sandbox's own record of the first table, so it does not depend on the
  // screen. The player must already sit there, because the search result is used without a check;
  // the wait for the seat above sees to that.
  const auto ownStack = [&] {
    const std::vector<sandbox::SeatTruth> seats = sandbox->TablesBackDoor().Tables().front().Seats;
    return std::ranges::find(seats, UserId(), &sandbox::SeatTruth::UserId)->Stack;
  };
  const sandbox::holdem::Chips before = ownStack();

  OpenPage("Poker Room");
  Press("Add100KChipsToTable");
  // The chips join the stack once the hand under way is over; blinds may have gone meanwhile.
  WaitUntil(
      "the top-up on the own seat",
      [&] {
        const sandbox::holdem::Chips stack = ownStack();
        // Half the top-up is enough to tell it from ordinary play: from 10,000 the stack would
        // reach 110,000 less any blinds, and anything above 60,000 passes. The seat's text must
        // also match the same reading, which is why the stack is fetched once.
        return stack > before + 50'000 &&
               table.ownSeat->balanceText->toStdString() ==
                   FormattingTools::FormatCoins(stack, CoinFormat::B_M_K_C, DecimalAmount::Double);
      },
      120s);

  // The table has set the hook: the entry opens the out-of-chips offer, whatever the stack.
  Press("TestBustoPopup");
  WaitFor("BustoBuyButton");
  EXPECT_FALSE(TextOf("BustoMessage").empty());
  PressKey(Qt::Key_F12);
  WaitUntilGone("DebugPanel");
  Run(0.5s);
  Snapshot("table-busto-from-debug-page");
}

TEST_F(DebugJourney, TheNakamaPageDropsAndRestoresTheConnection) {
  ReachDashboard();
  JoinMatch();
  auto& nakama = Service<NakamaService>();
  // Counts the logins, which tells a reconnection with the old session from one that had to sign
  // in again.
  const auto logins = [&] { return Requests("/v2/account/authenticate/custom").size(); };
  const auto connected = [&] { return nakama.Status() == ConnectionStatus::Connected; };
  ASSERT_TRUE(connected());
  OpenPage("Nakama");

  // One message before the switch and one after it: the first must be missing from the log, which
  // shows that logging was off until then.
  Service<VerboseLog>().Log("before the switch", "Test", "red");
  Press("Verbose Log");
  Service<VerboseLog>().Log("after the switch", "Test", "red");
  EXPECT_FALSE(TestLog::Contains("before the switch"));
  EXPECT_TRUE(TestLog::Contains("VL > Test </color>after the switch"));
  Enter("Match Id", Service<PokerModel>().Match()->Id);
  Press("Find Match By Id");
  WaitUntil("the match to be found", [&] { return TestLog::Contains("found!"); });

  Press("Fake JSON error");
  Run(0.2s);
  // Exactly one entry: the bad message must be reported, but not repeatedly.
  EXPECT_EQ(TestLog::Count("OpCodeParsingError"), 1);

  const std::size_t before = logins();
  Press("Close Socket");
  WaitUntil("the socket to close", [&] { return nakama.Status() == ConnectionStatus::Disconnected; });
  Press("Force Reconnect");
  WaitUntil("the same session to reconnect", connected);
  // Closing the socket alone keeps the session, so reconnecting needs no new login.
  EXPECT_EQ(logins(), before);

  Press("Close Socket&Session");
  WaitUntil("the socket to close", [&] { return nakama.Status() == ConnectionStatus::Disconnected; });
  Press("Force Reconnect");
  WaitUntil("a new session", connected);
  // With the session closed as well, reconnecting costs exactly one login.
  EXPECT_EQ(logins(), before + 1);

  // Three seconds in the background leave the connection in place, while six end it, so the limit
  // lies somewhere between the two. The short stay comes first because it needs a connection that
  // is still up.
  Press("Simulate BG");
  Run(3s);
  Press("Simulate FG");
  Run(3s);
  EXPECT_TRUE(connected());
  Press("Simulate BG");
  Run(6s);
  EXPECT_EQ(nakama.Status(), ConnectionStatus::Disconnected);
  Press("Simulate FG");
  // Returning to the foreground is enough to reconnect; Force Reconnect is not pressed here.
  WaitUntil("the foreground to reconnect", connected);
  Run(0.5s);
  Snapshot("debug-panel-nakama");
  Service<IPokerService>().Disconnect();
}

TEST_F(DebugJourney, TheMessagingPageShowsTheTestMessage) {
  ReachDashboard();
  Run(2s);
  OpenPage("Messaging");
  // These entries are looked for but not pressed, since a crash would end the test program itself.
  for (const char* crash : {"Crash (Abort)", "Crash (AV)", "Crash (FE)", "Crash (PVF)"})
    EXPECT_TRUE(Shows(std::string("DebugEntry_") + crash));
  Run(0.3s);
  Snapshot("debug-panel-messaging");
  Press("Trigger IAM");
  // The panel is closed first, so the message can be seen and its buttons clicked.
  PressKey(Qt::Key_F12);
  WaitUntilGone("DebugPanel");
  WaitFor("InAppMessageButton0");
  EXPECT_EQ(TextOf("InAppMessageTitle"), "Test message");
  Click("InAppMessageButton7");
  WaitUntilGone("InAppMessage");
  // Closing the message must not lead the player anywhere else.
  EXPECT_EQ(AppState(), KSTState::DASHBOARD);
}

}  // namespace
}  // namespace vorlix
