// The player's progress from the dashboard: gigs, the leaderboards and the profiles they open.
#include "modules/gigs/IGigsService.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

using testing::HasSubstr;

class MissionsJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }
};

TEST_F(MissionsJourney, TheGigsPopupListsTheFourGigs) {
  Click("GigsButton");
  WaitFor("GigRow3");
  Run(1s);
  Snapshot("gigs-popup");
  EXPECT_THAT(TextOf("GigRow0"), HasSubstr("DAILY: ends in"));
  EXPECT_THAT(TextOf("GigRow3"), HasSubstr("WEEKLY: ends in"));
  EXPECT_EQ(Service<IGigsService>().Gigs().size(), 4u);
}

TEST_F(MissionsJourney, ARivalsRowOnTheLeaderboardOpensTheirProfile) {
  Click("LeaderboardButton");
  WaitFor("RiverQueen");
  Run(1s);
  Snapshot("leaderboard");
  Click("PotTab");
  Run(1s);
  EXPECT_TRUE(Shows("BIGGEST POT"));
  Click("RiverQueen");
  WaitFor("ProfileNickname");
  Run(1s);
  Snapshot("rival-profile");
  EXPECT_EQ(TextOf("ProfileNickname"), "RiverQueen");
  EXPECT_TRUE(Shows("Mute chat"));
}

TEST_F(MissionsJourney, TheProfileButtonOpensThePlayersOwnProfile) {
  Click("ProfileButton");
  WaitFor("ProfileNickname");
  Run(1s);
  Snapshot("own-profile");
  EXPECT_FALSE(Shows("Mute chat"));
}

}  // namespace
}  // namespace vorlix
