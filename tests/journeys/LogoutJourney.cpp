// What a logout leaves behind: nothing of the last player's that still asks the backend.
#include "tests/harness/TestLog.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

// Logs out twice, once straight from the dashboard and once after a visit to a table, and checks
// that no balance request follows. Each round signs in as a guest again, so the next starts on a
// usable dashboard.
class LogoutJourney : public TableTest {
protected:
  void LogOutFromTheSettings() {
    Click("SettingsButton");
    WaitFor("SettingsScreen");
    Click("LogOutButton");
    WaitForState(KSTState::LOGOUT);
    WaitFor("GuestButton");
  }
};

TEST_F(LogoutJourney, AfterALogoutFromTheDashboardOrBackFromATableNothingAsksForABalance) {
  for (const bool fromATable : {false, true}) {
    SCOPED_TRACE(fromATable ? "back from a table" : "from the dashboard");
    if (fromATable) {
      EnterTable();
      Click("TableMenuButton");
      Click("LobbyButton");
      Click("YES");
      WaitForState(KSTState::DASHBOARD);
    }
    const std::size_t asked = Requests("/balance").size();
    LogOutFromTheSettings();
    // Two minutes on the stepped clock give a repeating request left over from the session time to
    // show itself.
    Run(120s);
    EXPECT_EQ(TestLog::Count("request path param is required"), 0);
    EXPECT_EQ(Requests("/balance").size(), asked);
    Click("GuestButton");
    WaitForState(KSTState::DASHBOARD);
    ReachDashboard();
  }
}

}  // namespace
}  // namespace vorlix
