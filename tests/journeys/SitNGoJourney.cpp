// A Sit-n-Go as a player meets it: its level clock, and leaving it before and after it starts.
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "ostrel/orchestration/KSTState.h"
#include "platform/storage/Preferences.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

class SitNGoJourney : public TableTest {
protected:
  void WaitForTheStart() {
    WaitUntil(
        "the tournament to start",
        [&] { return Table().ownSeat->IsVisible() && Service<PokerModel>().HasCardsInHand(); }, 120s);
  }
};

// The blinds rise with the first deal after a level's time is up, so the hand that is then being played finishes
// on the old level: the clock says so, where it would stand at 00:00, and counts the next level from its first deal.
TEST_F(SitNGoJourney, TheLevelClockCountsEachLevelAndTellsOfItsLastHand) {
  EnterSitNGo();
  WaitForTheStart();
  EXPECT_THAT(TextOf("LevelTitle"), testing::HasSubstr("Level 1"));
  EXPECT_THAT(TextOf("CurrentLevel"), testing::EndsWith("01:00"));
  Snapshot("sng-level-clock");
  bool lastHandSeen = false;
  std::optional<Seconds> zeroSince;
  for (const Seconds end = clock.RealTime() + 200s; clock.RealTime() < end && !lastHandSeen; Run(0.25s)) {
    if (!Shows("CurrentLevel")) break;
    const std::string shown = TextOf("CurrentLevel");
    const TableConfigDTO& config = Service<PokerModel>().State()->table_config;
    // The last second that a countdown shows as whole seconds reads 00:00.
    if (!shown.ends_with("00:00")) {
      zeroSince.reset();
    } else if (!zeroSince) {
      zeroSince = clock.RealTime();
    } else {
      ASSERT_LE(clock.RealTime() - *zeroSince, 1.5s) << TextOf("LevelTitle") << " stands at 00:00";
    }
    if (shown.ends_with("Last hand")) {
      lastHandSeen = true;
      Snapshot("sng-level-last-hand");
    } else {
      // The server gives whole seconds, which the clock may be up to one ahead of.
      if (shown.ends_with("00:00")) continue;
      const int minutes = std::stoi(shown.substr(shown.size() - 5, 2));
      const int seconds = std::stoi(shown.substr(shown.size() - 2));
      EXPECT_LE(minutes * 60 + seconds, config.time_to_next_level + 1) << shown;
    }
  }
  ASSERT_TRUE(lastHandSeen) << "no hand outlasted a level";
  // The next deal brings the next level, with its clock running again.
  const std::string level = TextOf("LevelTitle");
  WaitUntil("the next level", [&] { return TextOf("LevelTitle") != level; }, 120s);
  EXPECT_THAT(TextOf("CurrentLevel"), testing::MatchesRegex(".*0[01]:[0-9][0-9]"));
}

}  // namespace
}  // namespace vorlix
