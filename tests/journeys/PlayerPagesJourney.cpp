// The pages about the player as a new player reads them: their row on the leaderboards, their profile, and the bonus
// sign-up.
#include "modules/leaderboard/ILeaderboardService.h"
#include "modules/leaderboard/view/LeaderboardViews.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class PlayerPagesJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  std::string Nickname() { return sandbox->BackDoor().Profile(UserId()).value("nickname", ""); }

  /// The rows of the leaderboard as it stands, from the top: rank and name.
  std::vector<std::pair<std::string, std::string>> Rows() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (auto* const row : Find("Leaderboard_popup")->findChildren<LeaderboardItemView*>()) {
      if (row->isVisible() && !row->rank->isEmpty()) {
        rows.emplace_back(row->rank->toStdString(), row->playerName->toStdString());
      }
    }
    std::ranges::sort(rows);
    return rows;
  }
};

TEST_F(PlayerPagesJourney, ThePlayersRowStandsAtItsRankAndWearsTheirLook) {
  // As many chips as put the player eighth on "Most chips", none of them won at a table; and enough hands won to
  // stand among the rows in view.
  sandbox->BackDoor().SetBalance(UserId(), "chip", 2'610'800);
  bool posted = false;
  Service<ILeaderboardService>().Contribute(LeaderboardType::Hands, 30, [&] { posted = true; }, {});
  WaitUntil("the score", [&] { return posted; });
  Click("LeaderboardButton");
  WaitFor("RiverQueen");
  Run(1s);
  // On "Hands won" the player's row shows their look, not a blank figure.
  const std::string me = Nickname();
  WaitFor("Leaderboard_popup/" + me);
  QQuickItem* row = Find("Leaderboard_popup/" + me);
  while (row && !qobject_cast<LeaderboardItemView*>(row)) row = row->parentItem();
  ASSERT_NE(row, nullptr);
  QQuickItem* const look = row->findChild<QQuickItem*>("RankLook");
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->isVisible());
  WaitUntil("the look", [&] { return look->property("loaded").toBool(); });
  EXPECT_EQ(look->property("avatarId").toString(), "avatar_01");
  Get("RankList").setProperty("contentY", 2 * 64);
  Run(0.5s);
  Snapshot("leaderboard-hands");

  Click("ChipsTab");
  Run(1.5s);
  Get("RankList").setProperty("contentY", 3 * 64);
  Run(0.5s);
  Snapshot("leaderboard-chips");
  const auto rows = Rows();
  EXPECT_NE(std::ranges::find(rows, std::pair<std::string, std::string>{"08", me}), rows.end())
      << "the player is not eighth";
  EXPECT_TRUE(Shows("Leaderboard_popup/2,610,800"));

  // What a client says it won counts for nothing there: the board shows the chips held.
  bool claimed = false;
  Service<ILeaderboardService>().Contribute(LeaderboardType::Chips, 900'000'000, [&] { claimed = true; }, {});
  WaitUntil("the claim", [&] { return claimed; });
  Click("PotTab");
  Run(1s);
  Click("ChipsTab");
  Run(1.5s);
  EXPECT_FALSE(Shows("Leaderboard_popup/900,000,000"));
  EXPECT_TRUE(Shows("Leaderboard_popup/2,610,800"));
}

TEST_F(PlayerPagesJourney, TheProfileSaysWhenNoHandHasBeenWonYet) {
  Click("ProfileButton");
  WaitFor("ProfileNickname");
  Run(1s);
  EXPECT_TRUE(Shows("No hand won at a showdown yet"));
  Snapshot("own-profile-no-hand");
}

// A player who types both fields and presses "Sign up", as a form is sent, has both checked and saved together.
TEST_F(PlayerPagesJourney, TheBonusSignUpChecksAndSavesWhatWasTypedWhenItIsSent) {
  const std::string before = Nickname();
  Click("ProfileButton");
  Click("BonusSignUpButton");
  WaitFor("NicknameField");
  Type("NicknameField", "AceHigh");
  Type("EmailField", "notanemail");
  Click("BonusSignUpSave");
  WaitFor("Invalid email.");
  Click("OK");
  EXPECT_EQ(Nickname(), before);
  EXPECT_FALSE(sandbox->BackDoor().Profile(UserId()).contains("bonusEmail"));

  Type("EmailField", "ace.high@example.com");
  Click("BonusSignUpSave");
  WaitFor("You're signed up!");
  EXPECT_TRUE(Shows("Your bonus chips will come to ace.high@example.com."));
  Click("OK");
  WaitUntilGone("BonusSignUp_popup");
  EXPECT_EQ(Nickname(), "AceHigh");
  EXPECT_EQ(sandbox->BackDoor().Profile(UserId()).value("bonusEmail", ""), "ace.high@example.com");

  // Opened again, it holds what was sent.
  WaitFor("BonusSignUpButton");
  Click("BonusSignUpButton");
  WaitFor("NicknameField");
  Run(1s);
  EXPECT_EQ(Get<InputField>("NicknameField").Text(), "AceHigh");
  EXPECT_EQ(Get<InputField>("EmailField").Text(), "ace.high@example.com");
  Snapshot("bonus-sign-up-sent");
}

}  // namespace
}  // namespace vorlix
