// A device whose clock changes to summer time during play: the player goes on as if nothing happened.
#include "modules/poker/PokerModel.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

using namespace std::chrono;

/// Berlin on the night that summer time begins: at 01:00 UTC the clock goes from 02:00 to 03:00.
constexpr UtcTime SummerTimeBegins = sys_days{2027y / 3 / 28} + 1h;

class ClockJourney : public TableTest {
protected:
  void SetUp() override {
    clock.SetUtcNow(SummerTimeBegins - 2min);
    clock.SetZone("Europe/Berlin", 1h);
    TableTest::SetUp();
  }

  /// Lets the clock run on through the change, as the device's would.
  void CrossIntoSummerTime() {
    ASSERT_LT(clock.UtcNow(), SummerTimeBegins) << "the dashboard came only after the change";
    WaitUntil(
        "02:00 in Berlin", [&] { return clock.UtcNow() >= SummerTimeBegins; }, 3min);
    clock.SetZone("Europe/Berlin", 2h);
    ASSERT_EQ(floor<minutes>(clock.LocalNow().time_since_epoch()) % days(1), 3h);
  }
};

TEST_F(ClockJourney, APlayerAtTheDashboardWhenSummerTimeBeginsGoesToATableAndPlays) {
  CrossIntoSummerTime();
  Click("PlayNowTile");
  WaitUntil("the stake lobby's offer", [&] { return CanClick("SelectYourStakesLobby/PlayButton"); });
  Click("SelectYourStakesLobby/PlayButton");
  WaitForState(KSTState::ROOM);
  WaitUntil(
      "a hand dealt to the player", [&] { return Service<PokerModel>().HasCardsInHand(); }, 120s);
  WaitUntil(
      "the hand to end",
      [&] {
        for (const char* action : {"CheckButton", "CallButton", "AllInButton"}) {
          if (CanClick(action)) {
            Click(action);
            break;
          }
        }
        return Service<PokerModel>().HandHasEnded() && !Table().IsUpdating();
      },
      180s);
  for (const char* warning : {"Check your clock", "Connection error", "Logged out"}) {
    EXPECT_FALSE(Shows(warning)) << warning;
  }
  EXPECT_EQ(Requests("/users/authenticate").size(), 2u) << "one sign-in again, in summer time";
}

}  // namespace
}  // namespace vorlix
