// The popups that the dashboard opens: each one lets the player out again, by its close button and by the back key.
#include "ostrel/screen_model/IScreenModel.h"
#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

class PopupJourney : public GameTest {
protected:
  void SetUp() override { ReachDashboard(); }

  void Open(const std::vector<std::string>& clicks) {
    for (const std::string& click : clicks) Click(click);
    WaitUntil("the popup", [&] { return Service<IScreenModel>().ModalState(); });
    Run(1s);
  }

  void WaitForNoPopup(const std::string& popup, const std::string& how) {
    WaitUntil(
        "the " + popup + " to close by " + how, [&] { return IsOnUsableDashboard(); }, 5s);
  }
};

TEST_F(PopupJourney, EveryPopupClosesByItsCloseButtonAndByTheBackKey) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> popups{
      {"gigs", {"Gigs"}},
      {"leaderboards", {"Leaders"}},
      {"profile", {"Profile"}},
      {"bonus sign-up", {"Profile", "BonusSignUpButton"}},
  };
  for (const auto& [name, clicks] : popups) {
    Open(clicks);
    // A popup opened from another closes alone; the one below still has its own way out.
    for (std::size_t popup = 0; popup < clicks.size(); ++popup) {
      Click("CloseButton");
      Run(1s);
    }
    WaitForNoPopup(name, "its close button");

    Open(clicks);
    for (std::size_t popup = 0; popup < clicks.size(); ++popup) {
      PressBack();
      Run(1s);
    }
    WaitForNoPopup(name, "the back key");
  }
}

TEST_F(PopupJourney, TheBonusSignUpOfAConnectedPlayerDoesNotConnectAgain) {
  Open({"Profile", "BonusSignUpButton"});
  Click("BonusFacebookLogin");
  Click("SocialAccept");
  WaitForState(KSTState::RESTART);
  ReachDashboard();

  Open({"Profile", "BonusSignUpButton"});
  Click("BonusFacebookLogin");
  WaitFor("This account is already linked to facebook");
  EXPECT_EQ(AppState(), KSTState::DASHBOARD);
}

}  // namespace
}  // namespace vorlix
