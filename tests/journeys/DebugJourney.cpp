// The testers' tools in the running game: the debug panel's pages and the bug report.
#include "debug/bug_reporter/BugReporter.h"
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "ostrel/device/INativeInterface.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "platform/scene/Widgets.h"
#include "platform/vendors/debug_panel/DebugPanel.h"
#include "tests/journeys/GameTest.h"
#include "tests/smtp/SmtpTestServer.h"

namespace vorlix {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class DebugJourney : public GameTest {
protected:
  void OpenPage(const std::string& title) {
    if (!Shows("DebugPanel")) PressKey(Qt::Key_F12);
    Click("DebugPage_" + title);
  }

  /// Types into a number or text field of the open page and sets it.
  void Enter(const std::string& label, const std::string& value) {
    Type("DebugEntry_" + label, value);
    Click("DebugEntry_" + label + "_Set");
  }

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
  Enter("ChipsAmount", "5000.9");
  Click("DebugEntry_Chips Balance Add");
  WaitUntil("the chips to be added", [&] { return BackendBalance("chip") == before + 5000; });
  Click("DebugEntry_Chips Balance Deduct");
  WaitUntil("the chips to be taken", [&] { return BackendBalance("chip") == before; });
  Run(0.5s);
  Snapshot("debug-panel-balance");

  PressKey(Qt::Key_F12);
  WaitUntilGone("DebugPanel");
}

TEST_F(DebugJourney, TheCredentialsPageNeverShowsTheSessionToken) {
  ReachDashboard();
  OpenPage("Credentials");
  Run(0.6s);
  const std::string token = Service<INativeInterface>().DORRIXSessionToken();
  ASSERT_FALSE(token.empty());
  const std::vector<std::string> texts = Texts("DebugPanel");
  EXPECT_THAT(texts, Not(Contains(HasSubstr(token))));
  EXPECT_THAT(texts, Contains(HasSubstr("characters)")));
  Snapshot("debug-panel-credentials");
}

TEST_F(DebugJourney, ABugReportArrivesWithItsAttachments) {
  SmtpTestServer server(mailFolder.Path());
  settings = Settings(Json{{"bugReporter",
                            {{"smtpServer", "localhost"},
                             {"smtpPort", server.Port()},
                             {"mailSender", "reporter@vorlix.test"},
                             {"mailPass", "right password"},
                             {"qaMail", "qa@vorlix.test"},
                             {"caFile", server.CaFile().string()}}}});
  ReachDashboard();
  OpenPage("Bug Report");
  Click("DebugEntry_Send Bug Report");
  WaitUntilGone("DebugPanel");
  WaitFor("BugReporterWindow");
  Run(1s);
  Snapshot("bug-reporter");
  EXPECT_TRUE(Shows("to qa@vorlix.test"));
  Type("BugExtraRecipients", "dev@vorlix.test, not an address");
  Click("BugSend");
  WaitUntilGone("BugReporterWindow");

  const std::optional<ReceivedMail> mail = server.TakeMail();
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->To, (std::vector<std::string>{"<qa@vorlix.test>", "<dev@vorlix.test>"}));
  for (const char* name : {"Screen Capture.png", "Applicaton log.txt", "System information.txt", "Breadcrumbs.txt",
                           "User information.txt", "User feature configs.txt"})
    EXPECT_THAT(mail->Data, HasSubstr(name));
}

TEST_F(DebugJourney, WithoutAMailAccountTheReportSaysSoAndKeepsItsText) {
  ReachDashboard();
  Service<IBugReporter>().Show();
  WaitFor("BugReporterWindow");
  Click("BugSend");
  WaitFor("No mail account is set up for bug reports.", 2s);
  Run(0.5s);
  Snapshot("bug-reporter-no-account");
  EXPECT_TRUE(Shows("BugReporterWindow"));
}

TEST_F(DebugJourney, TheDebugPopupRigsTheNextMatchWithTheRoyalFlush) {
  ReachDashboard();
  auto& poker = Service<PokerModel>();
  OpenPage("Poker Room");
  Enter("NumberOfBots", "3");
  ASSERT_EQ(poker.MatchDebug->number_fill_bots, 3);
  Click("DebugEntry_OpenDebugPanel");
  WaitUntilGone("DebugPanel");
  WaitFor("PokerDebugPopup");
  // The built-in scenarios, then the one of the feature configuration.
  for (const char* name : {"Royal Flush", "Flush", "4 way split 4Ok", "2 way split  w/ straight", "Aces Cracked"})
    WaitFor(std::string("PokerDebugScenario_") + name);
  EXPECT_FALSE(Get<Button>("PokerDebugPlay").interactable);
  EXPECT_EQ(Get<InputField>("PokerDebugTimeout").Text(), "-1");

  Click("PokerDebugScenario_Royal Flush");
  Run(0.6s);
  Snapshot("poker-debug-popup");
  EXPECT_TRUE(Shows("AH,KH,2S,3S,2C,3C,QH,JH,10H,9H,8H,"));
  EXPECT_THAT(Texts("PokerDebugPlayers"), Contains(HasSubstr("Player Seat:1 myself dealer")));
  Type("PokerDebugTimeout", "30");
  Click("PokerDebugControlBots");
  Click("PokerDebugPlay");
  WaitUntilGone("PokerDebugPopup");

  // The whole record is new: the bot count set on the page has gone with the old one.
  const PokerMatchDebugDTO& debug = *poker.MatchDebug;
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
  poker.MatchDebug->scenario = poker.TestScenariosList.scenarios.at(0);
  poker.MatchDebug->control_bots = true;
  bool joined = false;
  Service<IPokerService>().FindMatch(std::nullopt, [&] { joined = true; });
  WaitUntil("the rigged deal", [&] { return joined && poker.State() && poker.State()->hand.size() == 2; });
  const GameStateDTO& state = *poker.State();
  EXPECT_EQ(state.seat, 1);
  EXPECT_EQ(state.dealer_seat, 1);
  EXPECT_EQ(state.hand[0].rank + state.hand[0].suit + state.hand[1].rank + state.hand[1].suit, "AHKH");
  Service<IPokerService>().Disconnect();
}

TEST_F(DebugJourney, CancelLeavesTheDebugRecordAsItWas) {
  ReachDashboard();
  auto& poker = Service<PokerModel>();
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

}  // namespace
}  // namespace vorlix
