// The player's controls against snapshots: which buttons show, what they send, and when a pre-action fires.
#include "modules/poker/IPokerService.h"
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/view/ActionViews.h"
#include "ostrel/audio_manager/IVibrationManagerService.h"
#include "platform/runtime/SignalBus.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

/// Writes down what the table sends.
class SentIntents : public IPokerService {
public:
  std::vector<std::string> sent;

  void FindMatchById(const std::string&, Action, Failure) override {}
  void JoinMatch(const std::string&, Action, Failure) override {}
  void FindMatch(const std::optional<PokerMatchOptionDTO>&, Action, Failure) override {}
  void FindTournament(const std::optional<PokerMatchOptionDTO>&, Action, Failure) override {}
  void SendCall(Action, Failure) override { sent.push_back("call"); }
  void SendFold(Action, Failure) override { sent.push_back("fold"); }
  void SendCheck(Action, Failure) override { sent.push_back("check"); }
  void SendRaise(std::int64_t amount, Action, Failure) override { sent.push_back("raise " + std::to_string(amount)); }
  void SendSit(bool, Action, Failure) override {}
  void SendAddChips(std::int64_t, Action, Failure) override {}
  void SendExtraTime(Action, Failure) override {}
  void SendShowCards(const PlayerShownCardsDTO&, Action, Failure) override {}
  void SendChatMessage(const std::string&, int, const std::string&, Action, Failure) override {}
  void Disconnect(Action, Failure) override {}
};

class CountedVibration : public IVibrationManagerService {
public:
  int vibrations = 0;
  bool IsEnabled() const override { return true; }
  void SetEnabled(bool) override {}
  void Vibrate() override { ++vibrations; }
};

class ActionMenuTest : public SceneTest {
protected:
  ActionMenuTest() {
    scene->Services().BindInstance(model);
    scene->Services().BindInstance(poker).As<IPokerService>();
    scene->Services().BindInstance(vibration).As<IVibrationManagerService>();
    scene->Services().BindInstance(signals);
    scene->Start();
    scene->Instantiate("ActionBoard");
    menu = scene->Find<PlayerActionMenuView>(Search::IncludeInactive);
    Step(2);
  }

  /// The player at seat 1 with `stack` behind `ownBet`, facing a bet of `otherBet` from seat 2.
  void Show(std::int64_t stack, std::int64_t ownBet, std::int64_t otherBet, std::vector<std::int64_t> actions,
            int activeSeat = 1, std::int64_t topBet = 0, const std::function<void(GameStateDTO&)>& adjust = {}) {
    auto state = std::make_shared<GameStateDTO>();
    state->seat = 1;
    state->stack = stack;
    state->current_bet = ownBet;
    state->bet = ownBet;
    state->playing = state->sitted = true;
    state->active_seat = activeSeat;
    state->top_bet = topBet;
    state->table_config.small_blind = 50;
    state->table_config.big_blind = 100;
    state->available_actions = std::move(actions);
    state->hand = {{"A", "S", 14}, {"K", "S", 13}};
    state->players = {PlayerDTO{.seat = 2, .stack = 5'000, .current_bet = otherBet, .playing = true, .sitted = true}};
    if (adjust) adjust(*state);
    model.SetState(state);
    menu->Refresh();
    Step(1);
  }

  PokerModel model;
  SentIntents poker;
  CountedVibration vibration;
  SignalBus signals;
  PlayerActionMenuView* menu = nullptr;
};

TEST_F(ActionMenuTest, AStackThatCannotCoverTheCallBecomesOneAllInButton) {
  Show(150, 0, 200, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise});
  EXPECT_TRUE(menu->allInShown);
  EXPECT_FALSE(menu->callShown);
  EXPECT_FALSE(menu->raiseShown);
  EXPECT_EQ(menu->allInText->toStdString(), "150");
  // Only what can be done: no greyed check beside the all-in, which keeps the raise's place.
  Step(30);
  EXPECT_TRUE(Shows("FoldButton"));
  EXPECT_FALSE(Shows("CheckPlaceholder"));
  EXPECT_FALSE(Shows("CHECK"));
  EXPECT_FALSE(Shows("RAISE"));
  const QQuickItem& check = *menu->findChild<QQuickItem*>("CheckButton");
  EXPECT_GE(Find("AllInButton")->mapToScene({0, 0}).x(), check.mapToScene({check.width(), 0}).x());
  Click("AllInButton");
  EXPECT_EQ(poker.sent, std::vector<std::string>{"call"});
  EXPECT_FALSE(menu->panelOpen);
}

TEST_F(ActionMenuTest, RaiseIsOfferedOnlyWhenTheStackReachesBeyondTheLeastRaise) {
  // Against a bet of 200, a raise of one big blind over the 100 before it, and against a raise from 100 to 300.
  const struct {
    std::int64_t stack, bet;
    bool raise;
  } cases[] = {{301, 200, true}, {300, 200, false}, {250, 200, false}, {501, 300, true}, {500, 300, false}};
  int hand = 0;
  for (const auto& c : cases) {
    Show(c.stack, 0, c.bet, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise}, 1, 0,
         [&](GameStateDTO& state) { state.hand_id = std::to_string(++hand); });
    EXPECT_EQ(*menu->raiseShown, c.raise) << c.stack;
    EXPECT_EQ(*menu->allInShown, !c.raise) << c.stack;
    EXPECT_TRUE(menu->callShown) << c.stack;
  }
}

TEST_F(ActionMenuTest, ARaiseSendsWhatComesOnTopOfTheHighestBetAndAllInSendsTheStack) {
  // The bet went from the big blind of 100 to 300: the least raise adds those 200 again.
  Show(2'000, 100, 300, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise});
  PlayerRaiseBetView& raise = *menu->raiseView;
  EXPECT_EQ(raise.Minimum(), 500);
  EXPECT_EQ(raise.Maximum(), 2'100);
  EXPECT_EQ(raise.slider->maximum, 16);
  Click("RaiseButton");
  raise.slider->SetValue(5);
  EXPECT_EQ(raise.CurrentAmount(), 1'000);
  Click("ConfirmRaiseButton");
  EXPECT_EQ(poker.sent, std::vector<std::string>{"raise 700"});

  Show(2'000, 100, 300, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise});
  Click("RaiseButton");
  Click("RaisePreset4");
  EXPECT_EQ(raise.amountText->toStdString(), "ALL IN");
  EXPECT_TRUE(raise.allIn);
  menu->AllIn();
  EXPECT_EQ(poker.sent.back(), "raise 2000");
}

TEST_F(ActionMenuTest, APresetPutsTheKnobWhereItsAmountLiesAndNeverBelowTheLeastRaise) {
  // Pre-flop against the big blind of 100: the least raise is to 200, and the track runs in steps of 100 to a stack
  // that lies between two of them.
  Show(2'050, 0, 100, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise}, 1, 100);
  PlayerRaiseBetView& raise = *menu->raiseView;
  Click("RaiseButton");
  const auto knob = [&] { return raise.slider->property("fraction").toDouble(); };
  const struct {
    const char* preset;
    std::int64_t amount;
    double step;
  } cases[] = {
      {"RaisePreset1", 250, 0.5}, {"RaisePreset2", 300, 1}, {"RaisePreset3", 400, 2}, {"RaisePreset4", 2'050, 18}};
  for (const auto& c : cases) {
    Click(c.preset);
    EXPECT_EQ(raise.CurrentAmount(), c.amount) << c.preset;
    EXPECT_DOUBLE_EQ(knob(), c.step / 18) << c.preset;
  }
  // Closed and opened again, the panel keeps what the preset chose.
  Click("RaisePreset1");
  Click("CloseRaiseButton");
  Click("RaiseButton");
  EXPECT_EQ(raise.CurrentAmount(), 250);
  EXPECT_DOUBLE_EQ(knob(), 0.5 / 18);
  // A drag lands on whole big blinds, and its end on all in.
  Drag(*raise.slider, {{0.5, 0.5}, {0.13, 0.5}});
  EXPECT_EQ(raise.CurrentAmount() % 100, 0);
  EXPECT_DOUBLE_EQ(*raise.slider->value, std::round(*raise.slider->value));
  Drag(*raise.slider, {{0.5, 0.5}, {1.2, 0.5}});
  EXPECT_EQ(raise.CurrentAmount(), 2'050);
  EXPECT_EQ(TextOf("RaiseAmount"), "ALL IN");

  // On the flop the pot fractions of a small pot lie below the least bet, and give way to it.
  Show(2'000, 0, 0, {OpCodes::Fold, OpCodes::Check, OpCodes::Raise}, 1, 0, [](GameStateDTO& state) {
    state.table = {{"2", "C", 2}, {"7", "D", 7}, {"9", "H", 9}};
    state.pots = std::vector{PotDTO{.total = 150}};
  });
  ASSERT_TRUE(raise.IsOpen());
  const std::pair<const char*, std::int64_t> fractions[] = {
      {"RaisePreset1", 100}, {"RaisePreset2", 112}, {"RaisePreset3", 150}};
  for (const auto& [preset, amount] : fractions) {
    Click(preset);
    EXPECT_EQ(raise.CurrentAmount(), amount) << preset;
  }
}

TEST_F(ActionMenuTest, ABetThatStandsAboveWhatTheOthersPutInIsTheOneToMatch) {
  // A big blind all in for 30 of 100, or a raiser to 100 who has left: the others still owe the 100.
  Show(2'000, 0, 30, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise}, 1, 100);
  EXPECT_EQ(menu->callText->toStdString(), "100");
  PlayerRaiseBetView& raise = *menu->raiseView;
  EXPECT_EQ(raise.Minimum(), 200);
  Click("RaiseButton");
  raise.slider->SetValue(1);
  EXPECT_EQ(raise.CurrentAmount(), 300);
  Click("ConfirmRaiseButton");
  EXPECT_EQ(poker.sent, std::vector<std::string>{"raise 200"});
}

TEST_F(ActionMenuTest, OnAnUnbetStreetTheMoveIsABetFromTheBigBlindUp) {
  // On the flop at 50/100: the panel opens at a third of the pot, and never above the least bet for less.
  const struct {
    std::int64_t pot, opensAt;
  } cases[] = {{300, 100}, {600, 200}, {3'000, 1'000}};
  PlayerRaiseBetView& raise = *menu->raiseView;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pot);
    poker.sent.clear();
    Show(5'000, 0, 0, {OpCodes::Fold, OpCodes::Check, OpCodes::Raise}, 1, 0, [&](GameStateDTO& state) {
      state.table = {{"2", "C", 2}, {"7", "D", 7}, {"9", "H", 9}};
      state.pots = std::vector{PotDTO{.total = c.pot}};
    });
    EXPECT_EQ(TextOf("RaiseButton"), "BET");
    Click("RaiseButton");
    EXPECT_EQ(raise.Minimum(), 100);
    EXPECT_EQ(raise.CurrentAmount(), c.opensAt);
    EXPECT_EQ(TextOf("ConfirmRaiseButton"), "BET");
    Click("ConfirmRaiseButton");
    EXPECT_EQ(poker.sent, std::vector{"raise " + std::to_string(c.opensAt)});
  }
  // Once somebody has bet, it is a raise.
  Show(5'000, 0, 300, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise}, 1, 300, [](GameStateDTO& state) {
    state.table = {{"2", "C", 2}, {"7", "D", 7}, {"9", "H", 9}};
  });
  EXPECT_EQ(TextOf("RaiseButton"), "RAISE");
  Click("RaiseButton");
  EXPECT_EQ(TextOf("ConfirmRaiseButton"), "RAISE TO");
}

TEST_F(ActionMenuTest, TheButtonsAndThePreActionsAreNeverDrawnOverEachOther) {
  const auto both = [&] { return Shows("FoldButton") && Shows("PreactionRed"); };
  Show(5'000, 0, 0, {OpCodes::Fold, OpCodes::Check, OpCodes::Raise});
  Step(30);
  Click("CheckButton");
  // The next player is to act: the buttons grey out as the pre-actions come.
  Show(5'000, 0, 0, {}, 2);
  for (int frame = 0; frame < 30; ++frame, Step(1)) EXPECT_FALSE(both()) << frame;
  EXPECT_TRUE(Shows("PreactionRed"));
  // And the turn comes back.
  Show(5'000, 0, 0, {OpCodes::Fold, OpCodes::Check, OpCodes::Raise});
  for (int frame = 0; frame < 30; ++frame, Step(1)) EXPECT_FALSE(both()) << frame;
  EXPECT_TRUE(Shows("FoldButton"));
}

TEST_F(ActionMenuTest, ThePreActionsTakeNoClickForAMomentAfterTheButtonsGo) {
  Show(5'000, 0, 0, {OpCodes::Fold, OpCodes::Check, OpCodes::Raise});
  Step(30);
  QQuickItem& check = *Find("CheckButton");
  // The turn runs out: the next snapshot gives the turn to another player, and a click on CHECK lands on "Call Any".
  Show(5'000, 0, 0, {}, 2);
  Run(0.3s);
  ClickAt(check);
  EXPECT_EQ(menu->preactionsView->CurrentPreaction(), PlayerPreactionsView::Preaction::None);
  Run(0.3s);
  ClickAt(check);
  EXPECT_EQ(menu->preactionsView->CurrentPreaction(), PlayerPreactionsView::Preaction::CallAny);
}

TEST_F(ActionMenuTest, TheButtonsTakeNoClickForAMomentAfterTheyComeAndKeepTheirLook) {
  // A click meant for "Check/Fold" as the turn comes lands where FOLD comes up.
  Show(5'000, 0, 0, {}, 2);
  Run(1s);
  QQuickItem& red = *Find("PreactionRed");
  Show(5'000, 0, 200, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise});
  Run(0.25s);
  ClickAt(red);
  EXPECT_TRUE(poker.sent.empty());
  EXPECT_TRUE(menu->panelOpen);
  EXPECT_TRUE(Find("FoldButton")->property("interactable").toBool());
  EXPECT_FALSE(CanClick("FoldButton"));
  // A moment later the buttons answer.
  Run(0.3s);
  Click("FoldButton");
  EXPECT_EQ(poker.sent, std::vector<std::string>{"fold"});
}

TEST_F(ActionMenuTest, EachPreActionLiesWhereTheButtonOfItsOwnActionComesUp) {
  // The button whose bounds hold the toggle's centre, once the turn has come.
  const auto buttonUnder = [&](const QPointF& point) -> std::string {
    for (const char* name : {"FoldButton", "CheckButton", "CallButton", "RaiseButton", "AllInButton"}) {
      const QQuickItem* button = Find(name);
      if (button && button->isVisible() &&
          button->mapRectToScene({0, 0, button->width(), button->height()}).contains(point))
        return name;
    }
    return "nothing";
  };
  const auto centreOf = [&](const char* toggle) {
    const QQuickItem& item = *Find(toggle);
    return item.mapToScene({item.width() / 2, item.height() / 2});
  };
  const struct {
    const char* what;
    std::int64_t facing, facingAtTurn;
    std::vector<std::int64_t> turn;
    const char* underGreen;
  } cases[] = {
      {"Fold / Call", 200, 200, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise}, "CallButton"},
      {"Check/Fold / Call Any, checked to", 0, 0, {OpCodes::Fold, OpCodes::Check, OpCodes::Raise}, "CheckButton"},
      {"Check/Fold / Call Any, bet into", 0, 200, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise}, "CallButton"},
      {"Fold / All In", 8'000, 8'000, {OpCodes::Fold, OpCodes::Call}, "AllInButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Show(5'000, 0, c.facing, {}, 2);
    Run(1s);
    const QPointF red = centreOf("PreactionRed");
    const QPointF green = centreOf("PreactionGreen");
    Show(5'000, 0, c.facingAtTurn, c.turn);
    Run(1s);
    EXPECT_EQ(buttonUnder(red), "FoldButton");
    EXPECT_EQ(buttonUnder(green), c.underGreen);
    Show(5'000, 0, 0, {}, 0);
  }
}

TEST_F(ActionMenuTest, ACallChosenInAdvanceDoesNotPayARaiseMadeAfterIt) {
  // Another player is to act; the player picks "Call" for the 200 in front of them.
  Show(5'000, 0, 200, {}, 2);
  ASSERT_TRUE(menu->preactionsView->Visible());
  Click("PreactionGreen");
  ASSERT_EQ(menu->preactionsView->CurrentPreaction(), PlayerPreactionsView::Preaction::Call);
  // Each later snapshot repeats the choice; the bet then goes up before the turn comes.
  Show(5'000, 0, 200, {}, 2);
  Show(5'000, 0, 600, {}, 2);
  // The choice no longer shows as made, since it will not act.
  EXPECT_FALSE(menu->preactionsView->greenToggle->on);
  Show(5'000, 0, 600, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise});
  EXPECT_TRUE(poker.sent.empty());
  EXPECT_TRUE(menu->panelOpen);
  EXPECT_EQ(vibration.vibrations, 1);
}

TEST_F(ActionMenuTest, PreActionsFireWhenTheTurnComes) {
  const struct {
    const char* toggle;
    bool facingBet;
    std::vector<std::int64_t> actions;
    const char* sent;
  } cases[] = {
      {"PreactionRed", false, {OpCodes::Fold, OpCodes::Check, OpCodes::Raise}, "check"},
      {"PreactionRed", true, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise}, "fold"},
      {"PreactionGreen", true, {OpCodes::Fold, OpCodes::Call, OpCodes::Raise}, "call"},
      {"PreactionGreen", false, {OpCodes::Fold, OpCodes::Check}, "check"},
  };
  for (const auto& c : cases) {
    poker.sent.clear();
    Show(5'000, 0, c.facingBet ? 200 : 0, {}, 2);
    Click(c.toggle);
    Show(5'000, 0, c.facingBet ? 200 : 0, c.actions);
    EXPECT_EQ(poker.sent, std::vector<std::string>{c.sent}) << c.toggle << " " << c.facingBet;
    EXPECT_FALSE(menu->panelOpen);
    Show(5'000, 0, 0, {}, 0);
  }
}

}  // namespace
}  // namespace vorlix
