// The player's progress from the dashboard: gigs, the leaderboards and the profiles they open.
#include "modules/gigs/IGigsService.h"
#include "modules/gigs/view/GigsViews.h"
#include "modules/leaderboard/view/LeaderboardViews.h"
#include "ostrel/assets/IInitializableAsset.h"
#include "ostrel/screen_model/IScreenModel.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

using testing::HasSubstr;

// Drives the dashboard's popups by clicks and checks them against the screen, the services and the
// sandbox backend. Each test starts on the dashboard, opens a page, waits for a text or control
// that shows it has loaded, and only then reads it. Network faults are set before the click whose
// request they should meet, so their order matters.
class MissionsJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }
};

TEST_F(MissionsJourney, TheGigsPopupListsTheFourGigs) {
  Click("GigsButton");
  // Row 3 is the last of the four, counted from 0.
  WaitFor("GigRow3");
  Run(1s);
  Snapshot("gigs-popup");
  EXPECT_THAT(TextOf("GigRow0"), HasSubstr("DAILY: ends in"));
  EXPECT_THAT(TextOf("GigRow3"), HasSubstr("WEEKLY: ends in"));
  EXPECT_EQ(Service<IGigsService>().Gigs().size(), 4u);
  // However far a gig has come, its knob never covers its figure.
  const auto boxOf = [&](const std::string& target) {
    const QQuickItem* const item = Find(target);
    EXPECT_NE(item, nullptr) << target;
    // Scene coordinates make boxes of items with different parents comparable. A missing item
    // yields an empty rectangle, which intersects nothing, so it is the check above that fails the
    // test then.
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
  };
  for (const std::string row : {"GigRow0", "GigRow1", "GigRow2", "GigRow3"}) {
    EXPECT_FALSE(boxOf(row + "/GigProgress").intersects(boxOf(row + "/GigKnob"))) << row;
  }
  // The cast gives null if the view does not implement the interface, so the assertion has to come
  // before the state is read.
  const auto* const popup = dynamic_cast<IInitializableAsset*>(&Get<GigsPopupView>("Gigs_popup"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->State(), InitializationState::Ready);
}

TEST_F(MissionsJourney, TheLeaderboardShowsOnceItsListHasAnsweredOrItsFailureIsTold) {
  // While the list is on its way the spinner stays, and nothing half-filled is shown as ready.
  FailRequests("/leaderboard/v1/", {.kind = Fault::Kind::Late, .delay = 3s}, 1);
  Click("LeaderboardButton");
  // Half of the 3s delay: the answer is still out when the spinner is checked.
  Run(1.5s);
  EXPECT_TRUE(Service<IScreenModel>().SpinnerActive());
  WaitFor("RiverQueen");
  WaitUntil("the spinner to go", [&] { return !Service<IScreenModel>().SpinnerActive(); });
  const auto* const leaderboard = dynamic_cast<IInitializableAsset*>(&Get<LeaderboardView>("Leaderboard_popup"));
  ASSERT_NE(leaderboard, nullptr);
  EXPECT_EQ(leaderboard->State(), InitializationState::Ready);
  Get<LeaderboardView>("Leaderboard_popup").StartClosePopup();
  WaitUntilGone("Leaderboard_popup");

  // A list that fails is told, and its dialog takes the popup away with it.
  FailRequests("/leaderboard/v1/", {Fault::Kind::Answer, {.Status = 400, .Body = R"({"code":1,"message":"Down"})"}}, 1);
  Click("LeaderboardButton");
  // One 400 answer is enough for this dialog. Were it retried, as the 500 in the tab test is, the
  // second request would succeed and the text would not come.
  WaitFor("Unable to fetch the ranked users.");
  Click("OK");
  WaitUntilGone("Leaderboard_popup");
  WaitUntil("a usable dashboard", [&] { return IsOnUsableDashboard(); });
}

TEST_F(MissionsJourney, ARivalsRowOnTheLeaderboardOpensTheirProfile) {
  Click("LeaderboardButton");
  WaitFor("RiverQueen");
  Run(1s);
  Snapshot("leaderboard");
  Click("PotTab");
  Run(1s);
  EXPECT_TRUE(Shows("BIGGEST POT THIS WEEK"));
  Click("RiverQueen");
  WaitFor("ProfileNickname");
  Run(1s);
  Snapshot("rival-profile");
  EXPECT_EQ(TextOf("ProfileNickname"), "RiverQueen");
  EXPECT_TRUE(Shows("Mute chat"));
}

TEST_F(MissionsJourney, ALeaderboardClosedWhileItsTabLoadsLeavesNoSpinner) {
  Click("LeaderboardButton");
  WaitFor("RiverQueen");
  // The new tab's first answer fails, so that its retry is answered after the popup has gone.
  int failures = 1;
  network.SetFaults([&](const HttpRequest& request) {
    // The counter drops only for leaderboard requests, as && skips it for others. The first sees 1
    // > 0 and gets the 500, leaving 0; the second sees 0 > 0 and passes, leaving -1.
    return request.Url.find("/leaderboard/v1/") != std::string::npos && failures-- > 0
               ? Fault{Fault::Kind::Answer, {.Status = 500, .Body = R"({"code":1,"message":"Out of order"})"}}
               : Fault{};
  });
  Click("ChipsTab");
  // Closed straight after the click, with no wait for the tab's list.
  Get<LeaderboardView>("Leaderboard_popup").StartClosePopup();
  WaitUntilGone("RiverQueen");
  WaitUntil("the spinner to go", [&] { return !Service<IScreenModel>().SpinnerActive(); });
  // From 1 to -1 is two requests: the one that failed and its retry, with no third.
  EXPECT_EQ(failures, -1);
  EXPECT_TRUE(IsOnUsableDashboard());
}

TEST_F(MissionsJourney, TheProfileButtonOpensThePlayersOwnProfile) {
  Click("ProfileButton");
  WaitFor("ProfileNickname");
  Run(1s);
  Snapshot("own-profile");
  // A rival's profile offers this, so its absence tells the player's own page apart.
  EXPECT_FALSE(Shows("Mute chat"));
}

TEST_F(MissionsJourney, TheBonusSignUpRefusesBadNamesAndAddressesAndSavesGoodOnes) {
  Click("ProfileButton");
  WaitFor("BonusSignUpButton");
  Click("BonusSignUpButton");
  WaitFor("NicknameField");
  Run(1s);
  Snapshot("bonus-sign-up");
  // Asks the backend anew on each call, so the checks see what was stored and not what the fields
  // show.
  const auto profile = [&] { return sandbox->BackDoor().Profile(UserId()); };
  const std::string stored = profile().value("nickname", "");
  const auto enter = [&](std::string_view field, std::string_view text) {
    Type(field, text);
    PressKey(Qt::Key_Return);
  };
  // Waiting for the message to go matters where the same one comes twice in a row, as "Invalid
  // email." does: the next call could otherwise take the old dialog for its own.
  const auto refused = [&](std::string_view field, std::string_view text, std::string_view message) {
    SCOPED_TRACE(text);
    enter(field, text);
    WaitFor(message);
    Click("OK");
    WaitUntilGone(message);
  };
  refused("NicknameField", "ab", "Username is too short.");
  refused("NicknameField", "BullShitter", "Username has profanity.");
  refused("EmailField", "", "Invalid email.");
  // Refused with capitals, while the lower-case address further down is accepted.
  refused("EmailField", "Ace@Example.com", "Invalid email.");
  refused("EmailField", "ace@", "Invalid email.");
  EXPECT_EQ(profile().value("nickname", ""), stored);
  // The key itself must be absent; an empty address stored by a refused entry would fail here.
  EXPECT_FALSE(profile().contains("bonusEmail"));

  // Each update merges into the profile, and a failed one changes nothing.
  FailRequests("/users/update/", Fault{.kind = Fault::Kind::NoAnswer}, 1);
  refused("NicknameField", "AceHigh", "Update server has failed.");
  EXPECT_EQ(profile().value("nickname", ""), stored);
  // The same name as just refused: the fault was for one request, so this one goes through.
  enter("NicknameField", "AceHigh");
  WaitUntil("the nickname to be saved", [&] { return profile().value("nickname", "") == "AceHigh"; });
  enter("EmailField", "ace.high@example.com");
  WaitUntil("the address to be saved", [&] { return profile().value("bonusEmail", "") == "ace.high@example.com"; });
  // The address went in by a later update, so the nickname and the untouched avatar show that it
  // replaced neither.
  EXPECT_EQ(profile().value("nickname", ""), "AceHigh");
  EXPECT_EQ(profile().value("avatar", ""), "avatar_01");
  Run(1s);
  Snapshot("bonus-sign-up-saved");
}

}  // namespace
}  // namespace vorlix
