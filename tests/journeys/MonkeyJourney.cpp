// An hour of game time in the hands of a player who taps anything, presses back, puts the game away and loses the
// connection, all at random: the game may refuse, but never crash, warn or stop taking input.
#include <fmt/format.h>

#include "tests/journeys/GameTest.h"

namespace vorlix {
namespace {

constexpr Seconds Playtime = 1h;
/// How long the game may stay where a player cannot go on, as while a bundle loads or the network is away.
constexpr Seconds RestLimit = 90s;
/// Long waits are stepped in coarser frames, as a phone that is left alone draws fewer.
constexpr Seconds IdleFrame = 0.25s;

/// How often the player tries to get back to the dashboard, and how long that may take.
constexpr Seconds HomeEvery = 5min;
constexpr Seconds HomeLimit = 60s;
/// What a player who wants the dashboard clicks before pressing back: ways past a dialog, the way in again, and the
/// way from a table to the lobby.
constexpr const char* HomeClicks[] = {"Play More",
                                      "Retry",
                                      "OK",
                                      "YES",
                                      "ContinueButton",
                                      "MandatoryCheckbox",
                                      "GuestButton",
                                      "CollectDailyBonusButton",
                                      "InAppMessageButton1",
                                      "LobbyButton",
                                      "TableMenuButton"};

/// Takes any of these away and the game could not be played on: a test would only end sooner.
constexpr const char* Avoided[] = {"Exit Game"};

class MonkeyJourney : public GameTest {
protected:
  /// Between `low` and `high`.
  Seconds Between(Seconds low, Seconds high) { return low + (high - low) * random.Value(); }

  void TapAnyButton() {
    std::vector<QQuickItem*> buttons = ClickableButtons();
    std::erase_if(buttons, [](const QQuickItem* button) {
      return std::ranges::any_of(Avoided, [&](const char* text) { return button->property("text") == QString(text); });
    });
    if (!buttons.empty()) ClickAt(*buttons[random.Range(0, static_cast<int>(buttons.size()))]);
  }

  /// Takes the ways past dialogs, or else presses back or taps beside whatever panel is open, until the dashboard is
  /// usable; false if it never got there.
  bool GoHome() {
    int tries = 0;
    return RunUntil(
        [&] {
          if (IsOnUsableDashboard()) return true;
          const auto next = std::ranges::find_if(HomeClicks, [&](const char* target) { return CanClick(target); });
          if (next != std::end(HomeClicks)) {
            Click(*next);
          } else if (++tries % 2 == 0) {
            ClickAt(stage.Root(), {0.99, 0.5});
          } else {
            PressBack();
          }
          Run(1s);
          return false;
        },
        HomeLimit);
  }

  /// What a failure shows: the texts on screen, and the names of the buttons that would take a click.
  std::string Scene() {
    std::vector<std::string> buttons;
    for (const QQuickItem* button : ClickableButtons()) buttons.push_back(button->objectName().toStdString());
    return fmt::format("On screen: {}. Clickable: {}", fmt::join(Texts(), " | "), fmt::join(buttons, ", "));
  }

  void TapAnywhere() { ClickAt(stage.Root(), {random.Value(), random.Value()}); }

  void PutAway() {
    application.ReportPaused(true);
    Step(static_cast<int>(Between(1s, 2min) / IdleFrame), IdleFrame);
    application.ReportPaused(false);
  }

  void Idle() { Step(static_cast<int>(Between(1s, 20s) / IdleFrame), IdleFrame); }

  void LoseConnection() {
    network.SetOnline(false);
    Run(Between(0.1s, 20s));
    network.SetOnline(true);
  }
};

TEST_F(MonkeyJourney, AnHourOfRandomTapsBackKeysPausesAndDroppedSocketsLeavesTheGamePlayable) {
  const char* const seed = std::getenv("VORLIX_SEED");
  SCOPED_TRACE(fmt::format("Played with VORLIX_SEED={}", seed ? seed : "1"));
  ReachDashboard();
  const Seconds end = clock.RealTime() + Playtime;
  Seconds restlessSince = clock.RealTime();
  Seconds homeAt = clock.RealTime() + HomeEvery;
  int actions = 0;

  while (clock.RealTime() < end && !HasFailure()) {
    const double dice = random.Value();
    if (dice < 0.55) {
      TapAnyButton();
    } else if (dice < 0.65) {
      TapAnywhere();
    } else if (dice < 0.75) {
      PressBack();
    } else if (dice < 0.8) {
      PutAway();
    } else if (dice < 0.85) {
      network.DropSockets();
    } else if (dice < 0.88) {
      LoseConnection();
    } else {
      Idle();
    }
    Run(Between(0.05s, 1s));
    ++actions;

    if (IsAtRest()) restlessSince = clock.RealTime();
    ASSERT_LT(clock.RealTime() - restlessSince, RestLimit) << "No way on after " << actions << " actions. " << Scene();
    if (clock.RealTime() >= homeAt) {
      ASSERT_TRUE(GoHome()) << "No way back to the dashboard after " << actions << " actions. " << Scene();
      homeAt = clock.RealTime() + HomeEvery;
    }
  }
  RecordProperty("actions", actions);
}

}  // namespace
}  // namespace vorlix
