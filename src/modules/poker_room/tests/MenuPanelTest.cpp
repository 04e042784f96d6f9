// The top-up rules of a ring table, as the player meets them in the table menu's dialogs.
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/internal/PokerRoomMenuPanelPresenter.h"
#include "ostrel/audio_manager/IVibrationManagerService.h"
#include "ostrel/balance/BalanceModel.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/feature_config/IFeatureConfigModel.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "platform/runtime/SignalBus.h"
#include "tests/harness/QuietPopups.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

// Drives the table menu by clicks and by new game states, and reads the outcome from recorded
// dialogs, sent chips, the balance and counters. The fixture binds recording or silent services,
// then starts the scene and builds the panel from them. A test puts a state into the shared model,
// opens the menu and picks a button. Each dialog asked for is kept as one of these records, and a
// test answers it by calling `yes`. What follows is then checked in the same fakes, so the order
// of states and answers is part of each case.
struct Dialog {
  std::string title;
  std::string message;
  // For a question this is the "yes" answer, for a plain message what runs when it is closed.
  Action yes;
};

// Shows nothing and runs no answer by itself. The actions for declining are not kept, so a test
// says "no" by leaving `yes` uncalled.
class Dialogs : public QuietPopups {
public:
  std::vector<Dialog> shown;

  void ShowMessageDialog(const std::string& title, const std::string& message, const std::string&, Action onClose,
                         Action, bool) override {
    shown.push_back({title, message, std::move(onClose)});
  }
  void ShowYesNoDialog(const std::string& title, const std::string& message, const std::string&, const std::string&,
                       Action yes, Action, Action, DialogOptions) override {
    shown.push_back({title, message, std::move(yes)});
  }
  Subscription HoldUnasked() override {
    // Counts the holds still alive: the returned subscription takes its own one back when it ends.
    // A value of 1 therefore means one hold is open, and 0 that what was opened has let go.
    ++holds;
    return Subscription([this] { --holds; });
  }
  int holds = 0;
};

// Keeps the amounts of top-ups and the number of disconnects; the other calls vanish without an
// answer.
class AddedChips : public IPokerService {
public:
  std::vector<std::int64_t> added;

  void FindMatchById(const std::string&, Action, Failure) override {}
  void JoinMatch(const std::string&, Action, Failure) override {}
  void FindMatch(const std::optional<PokerMatchOptionDTO>&, Action, Failure) override {}
  void FindTournament(const std::optional<PokerMatchOptionDTO>&, Action, Failure) override {}
  void SendCall(Action, Failure) override {}
  void SendFold(Action, Failure) override {}
  void SendCheck(Action, Failure) override {}
  void SendRaise(std::int64_t, Action, Failure) override {}
  void SendSit(bool, Action, Failure) override {}
  void SendAddChips(std::int64_t amount, Action complete, Failure) override {
    added.push_back(amount);
    // Completes at once, within the call, so a test can check the balance right after the hand's
    // end without stepping the scene.
    if (complete) complete();
  }
  void SendExtraTime(Action, Failure) override {}
  void SendShowCards(const PlayerShownCardsDTO&, Action, Failure) override {}
  void SendChatMessage(const std::string&, int, const std::string&, Action, Failure) override {}
  // Only counts: the completion action is never run. A dialog that shows up after leaving
  // therefore did not wait for the disconnect to finish.
  void Disconnect(Action, Failure) override { ++disconnects; }

  int disconnects = 0;
};

// Never calls back, so no amount from a server overwrites the balance a test has set.
class NoBalanceService : public IBalanceService {
public:
  void LoadBalanceAsync(BalanceId, AmountCallback, Action) override {}
  void UpdateBalanceAsync(BalanceAdjustment, AmountCallback, Action) override {}
  void SetBalanceAsync(BalanceId, std::int64_t, AmountCallback) override {}
  void DeleteBalanceAsync(BalanceId, Action) override {}
};

class NoScreens : public IScreenManager {
public:
  void ShowScreen(const std::string&) override {}
  void ShowSpinner(const std::string&) override {}
  void HideSpinner() override {}
  void ShowLoadingScreen(const std::string&, Action) override {}
  void HideLoadingScreen() override {}
  void AssignWorldCamera(QQuickItem*, bool) override {}
};

// Answers each lookup with an empty value, so no configured value shapes the results.
class NoConfig : public IFeatureConfigModel {
public:
  const Json& GetConfigValue(const std::string&) const override { return _null; }
  std::string GetConfigValueString(const std::string&) const override { return {}; }
  const Json* TryGetConfigValue(const std::string&) const override { return nullptr; }
  std::optional<std::string> TryGetConfigValueAsString(const std::string&) const override { return {}; }
  std::optional<bool> TryGetConfigValueAsBool(const std::string&) const override { return {}; }
  std::optional<int> TryGetConfigValueAsInt(const std::string&) const override { return {}; }
  std::optional<std::int64_t> TryGetConfigValueAsLong(const std::string&) const override { return {}; }
  bool HasValues() const override { return false; }
  Json GetFeatureConfigSetCopy() const override { return {}; }

protected:
  void Decode(const std::string&, const Callback<const Json&>&) const override {}

private:
  // `GetConfigValue` returns a reference, so its empty value has to live as long as this object.
  Json _null;
};

class StillVibration : public IVibrationManagerService {
public:
  bool IsEnabled() const override { return false; }
  void SetEnabled(bool) override {}
  void Vibrate() override {}
};

// Ignores each transition and stays in "ROOM". The panel thus remains usable after the player has
// left, which lets the Sit-n-Go test ask to leave several times.
class NowhereToGo : public IOrchestrator {
public:
  void Fire(std::string, std::string, std::string, Payload) override {}
  const std::string& State() const override { return _state; }
  const std::string& LastLocation() const override { return _state; }
  const std::string& LastDestination() const override { return _state; }
  const Payload& LastPayload() const override { return _payload; }

private:
  std::string _state = "ROOM";
  Payload _payload;
};

class MenuPanelTest : public SceneTest {
protected:
  MenuPanelTest() {
    Container& services = scene->Services();
    services.BindInstance(model);
    services.BindInstance(poker).As<IPokerService>();
    services.BindInstance(dialogs).As<IPopupService>();
    services.BindInstance(balances).As<IBalanceModel>();
    services.BindInstance(balanceService).As<IBalanceService>();
    services.BindInstance(screens).As<IScreenManager>();
    services.BindInstance(config).As<IFeatureConfigModel>();
    services.BindInstance(vibration).As<IVibrationManagerService>();
    services.BindInstance(orchestrator).As<IOrchestrator>();
    services.BindInstance(signals);
    // The settings and the three null pointers are passed by hand, since nothing is bound for them
    // above. The tests count on the store and the chat being absent.
    services
        .BindFactory<PokerRoomMenuPanelPresenter>([](Container& self) {
          return self.Create<PokerRoomMenuPanelPresenter>(MenuPanelSettings{}, nullptr, nullptr, nullptr);
        })
        .As<Presenter<PokerRoomMenuPanelView>>()
        .Transient();
    // Gives the model a state before the panel exists. The hand is marked as ended because an
    // empty stack during a hand brings a prompt, and the test of that prompt counts from zero
    // dialogs.
    Show(0, false, true);
    scene->Start();
    scene->Instantiate("MenuBoard");
    Step(2);
  }

  /// The player's seat at a table of buy-ins 1,000 to 10,000 and a big blind of 100.
  void Show(std::int64_t stack, bool sitting, bool handEnded) {
    // A fresh object for each call, so a state handed over earlier is not changed afterwards.
    auto state = std::make_shared<GameStateDTO>();
    state->seat = 1;
    state->stack = stack;
    state->sitted = sitting;
    // Follows `sitting`, so this helper cannot describe a seated player who is not in the hand.
    state->playing = sitting;
    state->hand_has_ended = handEnded;
    state->table_config = {.buyin_min = 1'000, .buyin_max = 10'000, .small_blind = 50, .big_blind = 100};
    model.SetState(state);
  }

  void SetBalance(std::int64_t balance) { balances.SetBalance(balance); }

  PokerModel model;
  AddedChips poker;
  Dialogs dialogs;
  // The tests set and read the balance without naming an id, which leaves "chip" as the one in
  // use.
  BalanceModel balances{BalanceConfig{{.DefaultId = "chip", .SupportedIds = {"chip"}}}};
  NoBalanceService balanceService;
  NoScreens screens;
  NoConfig config;
  StillVibration vibration;
  NowhereToGo orchestrator;
  SignalBus signals;
};

TEST_F(MenuPanelTest, TheTopUpIsWhatTheMaximumAndTheBalanceAllow) {
  // With a stack of 9,500 the maximum decides: 10,000 - 9,500 = 500. With an empty stack and 1,001
  // chips the balance decides, and the text shortens it to 1K. A balance of exactly 1,000, equal
  // to the minimum buy-in, already counts as too small.
  const struct {
    std::int64_t stack, balance;
    const char* title;
    const char* message;
  } cases[] = {
      {9'500, 1'000'000, "Add chips", "Add 500 chips to your stack?"},
      {10'000, 1'000'000, "Maximum buy-in", "You already have the most chips this table allows."},
      {0, 1'001, "Add chips", "Add 1K chips to your stack?"},
      // A balance that does not reach the minimum goes to the store, which is not there.
      {0, 1'000, "Store unavailable", "We can't reach the store right now. Try later."},
  };
  for (const auto& c : cases) {
    Show(c.stack, false, true);
    SetBalance(c.balance);
    // Cleared after the state and balance are set, so that a prompt raised by those is not taken
    // for the answer to the click.
    dialogs.shown.clear();
    Click("TableMenuButton");
    Click("AddChipsButton");
    // An assertion that stops the test, since the lines below index the first dialog.
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.stack;
    EXPECT_EQ(dialogs.shown[0].title, c.title) << c.stack;
    EXPECT_EQ(dialogs.shown[0].message, c.message) << c.stack;
  }
}

TEST_F(MenuPanelTest, ATopUpDuringTheHandWaitsForItsEndAndIsDroppedWhenAWinHasFilledTheStack) {
  SetBalance(1'000'000);
  Show(2'000, true, false);
  Click("TableMenuButton");
  Click("AddChipsButton");
  dialogs.shown.back().yes();
  EXPECT_EQ(dialogs.shown.back().title, "Add chips");
  EXPECT_EQ(dialogs.shown.back().message, "Your chips will be added when this hand is over.");
  EXPECT_TRUE(poker.added.empty());

  // The player wins the hand and is above the maximum: a top-up would take chips away.
  Show(12'000, true, true);
  // Raised by hand after the new state is in the model, because the waiting top-up is worked out
  // from the stack found there.
  model.HandEnded.Raise();
  EXPECT_TRUE(poker.added.empty());
  EXPECT_EQ(balances.GetBalance(), 1'000'000);

  // The second round also shows that the dropped request left nothing behind: a leftover would add
  // a second entry to `added`.
  Show(2'000, true, false);
  Click("TableMenuButton");
  Click("AddChipsButton");
  dialogs.shown.back().yes();
  Show(3'000, true, true);
  model.HandEnded.Raise();
  // The amount is taken from the stack at the hand's end, not at the time of asking: 10,000 -
  // 3,000 = 7,000, where the 2,000 held earlier would have given 8,000. The balance falls by the
  // same 7,000.
  EXPECT_EQ(poker.added, std::vector<std::int64_t>{7'000});
  EXPECT_EQ(balances.GetBalance(), 993'000);
  EXPECT_EQ(dialogs.shown.back().title, "Automatic top-up");
}

TEST_F(MenuPanelTest, ADeclinedPromptForAnEmptyStackIsNotAskedAgain) {
  SetBalance(50'000);
  Show(0, false, false);
  // No button was clicked: the state alone, an empty stack with a hand running, raised the
  // question.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].message, "Add 10K chips to your stack?");
  // "NO" is answered by leaving it; the next hand asks nothing.
  Show(0, false, true);
  Show(0, false, false);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

// Until a Sit-n-Go starts, leaving it gives the buy-in back, which a notice tells; a start while the player reads of
// the refund asks again.
TEST_F(MenuPanelTest, ASitNGoSaysWhatLeavingDoesBeforeAndAfterItsStart) {
  model.IsTournament = true;
  model.PokerSitNGoOptions = PokerSitNGoOptionsVO{.Id = "sng", .BuyIn = 10'000, .Players = 5};
  // Returns a copy, so the dialog's texts and answer stay usable after later dialogs have been
  // added to the list.
  const auto askToLeave = [&] {
    Click("TableMenuButton");
    Click("LobbyButton");
    return dialogs.shown.back();
  };
  const Dialog waiting = askToLeave();
  EXPECT_EQ(waiting.title, "Leave the waiting room?");
  EXPECT_EQ(waiting.message, "The Sit-n-Go has not started yet, so your buy-in of 10K goes back to your balance.");
  waiting.yes();
  EXPECT_EQ(poker.disconnects, 1);
  EXPECT_EQ(dialogs.shown.back().title, "Buy-in returned");
  EXPECT_EQ(dialogs.shown.back().message,
            "You left before the Sit-n-Go started, so your buy-in of 10K is back in your balance.");

  const Dialog beforeTheStart = askToLeave();
  // The game starts while the older question is still open: the player now has chips and sits in a
  // running hand.
  Show(1'500, true, false);
  // The answer looks at the state again instead of trusting the one the question was asked in. It
  // opens the question for a started game and leaves the disconnect count alone.
  beforeTheStart.yes();
  EXPECT_EQ(poker.disconnects, 1);
  EXPECT_EQ(dialogs.shown.back().title, "Leave the table?");
  EXPECT_THAT(dialogs.shown.back().message, testing::StartsWith("The Sit-n-Go goes on without you"));
  dialogs.shown.back().yes();
  // Still the one disconnect from the waiting room; leaving the started game sends none through
  // this service.
  EXPECT_EQ(poker.disconnects, 1);
}

TEST_F(MenuPanelTest, WhatThePlayerOpensHoldsTheGamesOwnPopupsAndWhatTheTableClosesTakesNoClick) {
  auto& panel = *scene->Root().findChild<PokerRoomMenuPanelView*>();
  // No chat service is bound here, so its button stays off, and the chat is opened as its button would.
  const std::function<void()> openers[] = {[&] { Click("TableMenuButton"); }, [&] { panel.OnChatButtonClicked(); }};
  for (const auto& open : openers) {
    open();
    // Exactly one, so opening does not stack holds. The second pass also relies on the first
    // having returned to 0.
    EXPECT_EQ(dialogs.holds, 1);
    panel.CloseAll();
    EXPECT_EQ(dialogs.holds, 0);
    // For a moment the place of what went takes the click that was on its way, and then gives it up.
    EXPECT_TRUE(*panel.catchingClicks);
    Skip(1s);
    EXPECT_FALSE(*panel.catchingClicks);
  }
  // Closed already, nothing is held back.
  panel.CloseAll();
  // Closing with nothing open must not start the catching again, or the table would lose clicks
  // for no reason.
  EXPECT_FALSE(*panel.catchingClicks);
}

}  // namespace
}  // namespace vorlix
