/*
 * Runs the popup in which a tester picks a rigged scenario and plays it. Start fills the list with
 * a button for each scenario, a click hands that scenario to ChangeScenario, and Play stores the
 * resulting record in PokerModel before it asks the orchestrator for the room.
 */
#include "debug/poker_debug/view/PokerDebugPopupView.h"

#include "debug/poker_debug/PokerDebugChoice.h"
#include "modules/poker/PokerModel.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "platform/scene/Scene.h"

namespace vorlix {

void PokerDebugScenarioButton::Start() {
  Button::Start();
  // The popup and the scenario are read at the click, so it is enough that they are set after the
  // button has been created.
  _subscriptions += Clicked.Subscribe([this] {
    if (PokerPopupView) PokerPopupView->ChangeScenario(Scenario);
  });
}

void PokerDebugPopupView::Inject(Container& container) {
  PopupScreenView::Inject(container);
  _pokerModel = &container.Get<PokerModel>();
  _orchestrator = &container.Get<IOrchestrator>();
}

void PokerDebugPopupView::Start() {
  PopupScreenView::Start();
  OnClick(cancelButton, [this] { StartClosePopup(); });
  OnClick(closeButton, [this] { StartClosePopup(); });
  OnClick(playButton, [this] { Play(); });
  // Nothing is chosen yet; ChangeScenario enables the button. The close buttons are already
  // connected here, so they work even if loading the scenarios fails below.
  playButton->interactable = false;
  OpenPopup();

  // Without the remote list the popup offers nothing, and only closes; the next opening tries again.
  try {
    _pokerModel->LoadTestScenarios();
  } catch (const std::exception& failure) {
    OrlundLog::LogHandledException(failure);
    return;
  }
  for (const TestScenarioDTO& scenario : _pokerModel->TestScenariosList.scenarios) {
    auto& button = GetScene().Instantiate<PokerDebugScenarioButton>(*scenarioButtonTemplate, scrollContent);
    button.text = QString::fromStdString(scenario.name);
    button.PokerPopupView = this;
    button.Scenario = scenario;
  }
  controlBotsSwitch->on = _pokerModel->MatchDebug->control_bots;
  // MakeRecord reads this as no time-out. Unlike the bot switch, the field does not take over the
  // value set before.
  playerTimeoutField->text = QStringLiteral("-1");
}

void PokerDebugPopupView::ChangeScenario(const TestScenarioDTO& scenario) {
  _chosen = scenario;
  scenarioName = QString::fromStdString(scenario.name);
  cardsText = QString::fromStdString(PokerDebugChoice::CardsText(scenario));
  playersText = QString::fromStdString(PokerDebugChoice::PlayersText(scenario));
  playButton->interactable = true;
}

void PokerDebugPopupView::Play() {
  if (!_chosen) return;
  // Replaces the record instead of editing it, so a number of bots entered on the panel is
  // dropped. This has to come before LOAD_ROOM is fired, so that the room finds the new record in
  // place.
  _pokerModel->MatchDebug = std::make_shared<PokerMatchDebugDTO>(
      PokerDebugChoice::MakeRecord(*_chosen, controlBotsSwitch->on, playerTimeoutField->Text()));
  StartClosePopup();
  _orchestrator->Fire(KSTTrigger::LOAD_ROOM, "debug_panel");
}

}  // namespace vorlix
