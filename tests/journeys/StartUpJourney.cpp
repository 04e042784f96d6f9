// The app's states on the road to the dashboard and back to it: what each transition leaves in the log, and what
// happens once per run rather than once per entry.
#include "ostrel/orchestration/IOrchestrator.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

using testing::HasSubstr;
using testing::Not;

// Makes a matching request get an answer with status 500 and a JSON error body, so the download
// fails on a reply from the server.
const Fault ServerError{Fault::Kind::Answer, {.Status = 500, .Body = R"({"code":1,"message":"Out of order"})"}};

class StartUpJourney : public GameTest {
protected:
  /// The log lines that contain `text`, in order.
  static std::vector<std::string> LinesWith(std::string_view text) {
    // Matching is by plain, case-sensitive substring, and the lines are copied out, so the result
    // doesn't change as the log grows.
    std::vector<std::string> lines;
    for (const TestLog::Line& line : TestLog::Lines()) {
      if (line.Text.find(text) != std::string::npos) lines.push_back(line.Text);
    }
    return lines;
  }
};

TEST_F(StartUpJourney, TheFirstStartIsLoggedStateByStateAndReportedOnce) {
  Launch();
  // The location is read while the app is still in BOOTSTRAP, before ReachDashboard takes it
  // further.
  WaitForState(KSTState::BOOTSTRAP);
  EXPECT_EQ(Service<IOrchestrator>().LastLocation(), "Initialization");
  ReachDashboard();

  const std::vector<std::string> transitions = LinesWith("App FSM transition ");
  // Later transitions are allowed, but fewer than three must stop the test here, since the first
  // three are indexed below.
  ASSERT_GE(transitions.size(), 3U);
  EXPECT_THAT(transitions[0], HasSubstr("App FSM transition INIT > BOOTSTRAP"));
  EXPECT_THAT(transitions[1], HasSubstr("App FSM transition BOOTSTRAP > LOADING_DASHBOARD"));
  EXPECT_THAT(transitions[2], HasSubstr("App FSM transition LOADING_DASHBOARD > DASHBOARD"));
  for (const char* flow : {"BOOTSTRAP", "LOADING_DASHBOARD"}) {
    EXPECT_EQ(TestLog::Count(fmt::format("USER FLOW -> [{}] - BEGAN", flow)), 1) << flow;
    EXPECT_EQ(TestLog::Count(fmt::format("USER FLOW -> [{}] - ENDED", flow)), 1) << flow;
  }

  const std::vector<std::string> report = LinesWith("Bootstrap loading times rapport");
  ASSERT_EQ(report.size(), 1U);
  // The whole table is one log entry, line breaks included, so each task is looked for in the same
  // string. The comma after a task's name pins the end of its column.
  EXPECT_THAT(report[0], HasSubstr("Task,Ms\n"));
  for (const char* task : {"audioManagerInit,", "loadCoreAssetBundle,", "(S) bootstrapSequence,", "fetchHourly,"}) {
    EXPECT_THAT(report[0], HasSubstr(task));
  }
}

TEST_F(StartUpJourney, ACancelledTableDownloadFailsTheRoomsFlowAndComesBackToADashboardThatReportsNothingTwice) {
  ReachDashboard();
  // Taken after the first entry, so that any growth by the end comes from the later one.
  const std::size_t consentChecks = Requests("/validateretrieve").size();
  // The fault has to be in place before the trigger fires, or the download could get through.
  FailRequests("/Android/pokerroom", ServerError);
  Service<IOrchestrator>().Fire(KSTTrigger::LOAD_ROOM);
  WaitFor("We hit a snag!");
  Run(1s);
  Snapshot("room-download-failed");
  Click("CANCEL");
  WaitForState(KSTState::DASHBOARD);
  ReachDashboard();

  EXPECT_EQ(TestLog::Count("USER FLOW -> [LOAD_ROOM] - FAILED"), 1);
  EXPECT_EQ(TestLog::Count("USER FLOW -> [LOAD_ROOM] - ENDED"), 0);
  EXPECT_EQ(TestLog::Count("App FSM transition LOADING_ROOM > LOADING_DASHBOARD"), 1);
  // The count covers the whole run: one from the first start, one from the return through
  // LOADING_ROOM > LOADING_DASHBOARD after CANCEL.
  EXPECT_EQ(TestLog::Count("App FSM transition LOADING_DASHBOARD > DASHBOARD"), 2);
  // The dashboard's checks run on every entry; start-up is reported after the first alone.
  EXPECT_GT(Requests("/validateretrieve").size(), consentChecks);
  EXPECT_EQ(TestLog::Count("Bootstrap loading times rapport"), 1);
}

TEST_F(StartUpJourney, TheRoomsReportCoversTheRoomsLoadAlone) {
  ReachDashboard();
  Service<IOrchestrator>().Fire(KSTTrigger::LOAD_ROOM);
  WaitForState(KSTState::ROOM);

  const std::vector<std::string> report = LinesWith("Room loading times rapport");
  ASSERT_EQ(report.size(), 1U);
  EXPECT_THAT(report[0], HasSubstr("loadPokerAssetBundle,"));
  EXPECT_THAT(report[0], HasSubstr("FetchPokerProductsTask,"));
  // Start-up ran earlier in this same run, so its tasks would show up here if the two reports
  // shared their timings.
  EXPECT_THAT(report[0], Not(HasSubstr("audioManagerInit")));
  EXPECT_THAT(report[0], Not(HasSubstr("bootstrapSequence")));
  EXPECT_EQ(TestLog::Count("USER FLOW -> [LOAD_ROOM] - ENDED"), 1);
  EXPECT_EQ(TestLog::Count("USER FLOW -> [ROOM_SESSION] - BEGAN"), 1);
}

}  // namespace
}  // namespace vorlix
