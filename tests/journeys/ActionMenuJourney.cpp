// The own controls as a player uses them at a ring table: the raise panel offers what the server takes, its knob
// shows the amount, a click meant for a button that has just gone chooses nothing in advance, and one meant for a
// pre-action as the turn comes spends nothing.
#include "modules/poker/PokerModel.h"
#include "modules/poker_room/view/ActionViews.h"
#include "tests/journeys/TableTest.h"

namespace vorlix {
namespace {

using sandbox::holdem::Move;

class ActionMenuJourney : public TableTest {
protected:
  PokerModel& Model() { return Service<PokerModel>(); }
  PlayerRaiseBetView& RaisePanel() { return *Table().actionMenu->raiseView; }
  double KnobShare() { return RaisePanel().slider->property("fraction").toDouble(); }

  /// Checks or calls, as a player who stays in does.
  void StayIn() {
    for (const char* const button : {"CheckButton", "CallButton"}) {
      if (CanClick(button)) return Click(button);
    }
  }
};

TEST_F(ActionMenuJourney, FacingABetThePanelOpensAtTheLeastRaiseAndTakesWhatItShows) {
  // At 100/200 the first bot that may open the flop bets 500; everybody else calls.
  sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView& view) {
    const bool opens = view.Board.size() == 3 && view.May.ToCall == 0 && view.May.CanRaise();
    return opens ? Move{Move::Kind::Raise, 500} : Move{Move::Kind::Call};
  });
  EnterTable(5);
  PokerModel& model = Model();
  WaitUntil(
      "the player's turn against the bet of 500 on the flop",
      [&] {
        if (CanClick("ContinueButton")) Click("ContinueButton");
        if (!CanClick("FoldButton")) return false;
        const GameStateDTO& state = *model.State();
        if (state.table_street == "flop" && state.top_bet == 500 && state.current_bet == 0) return true;
        Run(0.5s);
        StayIn();
        return false;
      },
      300s);
  ASSERT_EQ(model.State()->table_config.big_blind, 200);

  // The bet of 500 was a raise of 500 over nothing, so the least raise is to 1,000.
  Click("RaiseButton");
  EXPECT_EQ(TextOf("RaiseAmount"), "1,000");
  EXPECT_EQ(TextOf("ConfirmRaiseButton"), "RAISE TO");
  EXPECT_EQ(RaisePanel().Minimum(), 1'000);
  EXPECT_DOUBLE_EQ(KnobShare(), 0);

  // Each preset moves the knob to where its amount lies on the track, also between two big blinds, and there it stays.
  PlayerRaiseBetView& panel = RaisePanel();
  const auto knobOfAmount = [&] {
    return static_cast<double>(panel.CurrentAmount() - panel.Minimum()) / 200.0 / *panel.slider->maximum;
  };
  const std::pair<const char*, const char*> presets[] = {
      {"RaisePreset1", "1,250"}, {"RaisePreset2", "1,500"}, {"RaisePreset3", "2,000"}};
  for (const auto& [preset, amount] : presets) {
    const double before = KnobShare();
    Click(preset);
    EXPECT_EQ(TextOf("RaiseAmount"), amount);
    EXPECT_GT(KnobShare(), before) << preset;
    EXPECT_NEAR(KnobShare(), knobOfAmount(), 1e-9) << preset;
  }
  const double atPreset = KnobShare();
  Run(1s);
  EXPECT_EQ(TextOf("RaiseAmount"), "2,000");
  EXPECT_DOUBLE_EQ(KnobShare(), atPreset);
  Run(0.3s);
  Snapshot("table-raise-panel-at-a-preset");

  // Back to the least raise by the knob, and RAISE TO takes just that from the stack.
  Drag(*RaisePanel().slider, {{0.5, 0.5}, {0.0, 0.5}});
  EXPECT_EQ(TextOf("RaiseAmount"), "1,000");
  const std::int64_t before = model.State()->stack;
  Click("ConfirmRaiseButton");
  WaitUntil("the raise on the table", [&] { return model.State()->current_bet > 0; });
  EXPECT_EQ(model.State()->current_bet, 1'000);
  EXPECT_EQ(model.State()->stack, before - 1'000);
}

TEST_F(ActionMenuJourney, AClickOnCheckJustAfterTheTurnRanOutChoosesNothingInAdvance) {
  sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView&) { return Move{Move::Kind::Call}; });
  EnterTable(5);
  PokerModel& model = Model();
  // From the flop on the player lets each turn run out; it is checked for them, and the others are still to act.
  bool timedOut = false;
  const Subscription timeOuts = model.TurnTimedOut.Subscribe([&](std::int64_t) { timedOut = true; });
  QQuickItem* check = nullptr;
  WaitUntil(
      "a turn after the flop that runs out with others still to act",
      [&] {
        if (CanClick("ContinueButton")) Click("ContinueButton");
        const GameStateDTO& state = *model.State();
        if (CanClick("FoldButton") && state.table_street == "preflop") {
          Run(0.5s);
          StayIn();
        }
        if (CanClick("CheckButton") && state.table_street != "preflop") check = Find("CheckButton");
        const bool othersToAct =
            state.playing && !state.hand_has_ended && !model.NoActiveSeat() && !model.IsActivePlayer();
        return std::exchange(timedOut, false) && check && othersToAct;
      },
      300s);
  PlayerActionMenuView& menu = *Table().actionMenu;
  const PlayerPreactionsView& preactions = *menu.preactionsView;
  WaitUntil("the buttons to give way to the pre-actions", [&] { return !menu.panelOpen && preactions.Visible(); });

  // The player clicks CHECK a moment too late: the click lands on "Call Any", which takes no click yet.
  Run(0.2s);
  ASSERT_TRUE(Shows("PreactionGreen"));
  ClickAt(*check);
  EXPECT_EQ(preactions.CurrentPreaction(), PlayerPreactionsView::Preaction::None);
  EXPECT_FALSE(preactions.greenToggle->on);

  // A click made after the moment chooses, and shows plainly that it has.
  Run(0.5s);
  Click("PreactionGreen");
  EXPECT_NE(preactions.CurrentPreaction(), PlayerPreactionsView::Preaction::None);
  Run(0.3s);
  Snapshot("table-pre-action-chosen");
}

TEST_F(ActionMenuJourney, AClickMeantForAPreActionAsTheTurnComesSpendsNothingAndLaterMeansWhatItShowed) {
  sandbox->TablesBackDoor().SteerBots([](int, const sandbox::holdem::SeatView&) { return Move{Move::Kind::Call}; });
  EnterTable(5);
  PokerModel& model = Model();
  PlayerActionMenuView& menu = *Table().actionMenu;
  const PlayerPreactionsView& preactions = *menu.preactionsView;
  QQuickItem& red = *preactions.redToggle;
  QQuickItem& green = *preactions.greenToggle;
  // Before the flop the player waits behind others with "Fold" and "Call" in view, and the turn comes facing a call.
  std::string waitedIn;
  WaitUntil(
      "a turn facing a call that came while the player looked at Fold and Call",
      [&] {
        if (CanClick("ContinueButton")) Click("ContinueButton");
        const GameStateDTO& state = *model.State();
        if (!menu.panelOpen) {
          if (preactions.Visible() && preactions.Menu() == PlayerPreactionsView::MenuType::FoldCall &&
              TextOf("PreactionGreenLabel") == "Call" && state.table_street == "preflop")
            waitedIn = state.hand_id;
          return false;
        }
        if (waitedIn == state.hand_id && menu.callShown) return true;
        waitedIn.clear();
        Click("FoldButton");
        return false;
      },
      300s);
  const std::int64_t stack = model.State()->stack;
  const std::int64_t bet = model.State()->current_bet;
  const std::string hand = model.State()->hand_id;
  // The clicks meant for the toggles land a moment after the buttons come up: neither spends a chip nor opens the
  // raise panel.
  Run(0.15s);
  ClickAt(green);
  ClickAt(red);
  Run(0.3s);
  EXPECT_TRUE(menu.panelOpen);
  EXPECT_FALSE(menu.raiseView->panelOpen);
  EXPECT_EQ(model.State()->stack, stack);
  EXPECT_EQ(model.State()->current_bet, bet);
  EXPECT_TRUE(model.State()->playing);

  // Where "Call" lay, CALL is; where "Fold" lay, FOLD is, and a click there folds without paying.
  Run(0.3s);
  const auto holds = [](const QQuickItem& button, const QQuickItem& toggle) {
    return button.isVisible() && button.mapRectToScene({0, 0, button.width(), button.height()})
                                     .contains(toggle.mapToScene({toggle.width() / 2, toggle.height() / 2}));
  };
  EXPECT_TRUE(holds(Get("CallButton"), green));
  ASSERT_TRUE(holds(Get("FoldButton"), red));
  Snapshot("table-turn-after-a-pre-action-click");
  ClickAt(red);
  const auto moved = [&] {
    const GameStateDTO& state = *model.State();
    return state.hand_id != hand || !state.playing || state.current_bet != bet;
  };
  WaitUntil("the player's move", moved);
  if (model.State()->hand_id == hand) {
    EXPECT_FALSE(model.State()->playing);
    EXPECT_EQ(model.State()->stack, stack);
  }
}

}  // namespace
}  // namespace vorlix
