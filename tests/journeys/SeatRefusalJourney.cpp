// A player whom the match server cannot seat reads why, and is led back out.
#include "ostrel/orchestration/KSTState.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

class SeatRefusalJourney : public TableTest {};

TEST_F(SeatRefusalJourney, WhenNoTableMayOpenThePlayerReadsTheServersReasonAndIsBackInTheLobby) {
  // No table that bots fill may open, and there is none where people play.
  sandboxOptions.Tuning = Settings(Json{{"match", {{"botTables", {{"budget", 0}}}}}});
  StartSandbox();
  Quit();
  ReachDashboard();

  PlayRingGame();
  WaitFor("INT_Paragraph");
  EXPECT_EQ(TextOf("INT_Title"), "No seat for now");
  EXPECT_EQ(TextOf("INT_Paragraph"), "All the tables that bots fill are in play; try again in a few minutes");
  Snapshot("table-seat-refused");
  Click("OK");
  WaitForState(KSTState::DASHBOARD);
  EXPECT_TRUE(sandbox->TablesBackDoor().Tables().empty());
}

}  // namespace
}  // namespace vorlix
