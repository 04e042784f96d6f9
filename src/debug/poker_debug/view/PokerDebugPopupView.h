// The poker debug popup: the tester picks a rigged scenario, bot control and a time-out, and plays it at a table.
#pragma once

#include "modules/poker/MatchMessages.h"
#include "ostrel/screens/view/PopupScreenView.h"

namespace vorlix {

class IOrchestrator;
class PokerModel;
class PokerDebugPopupView;

/// One scenario of the list; a click chooses it.
class PokerDebugScenarioButton : public Button {
  Q_OBJECT

public:
  PokerDebugPopupView* PokerPopupView = nullptr;
  TestScenarioDTO Scenario;

protected:
  void Start() override;
};

class PokerDebugPopupView : public PopupScreenView {
  Q_OBJECT
  WIRED(QQmlComponent*, scenarioButtonTemplate)
  WIRED(QQuickItem*, scrollContent)
  WIRED(vorlix::Button*, playButton)
  WIRED(vorlix::Button*, cancelButton)
  WIRED(vorlix::Toggle*, controlBotsSwitch)
  WIRED(vorlix::InputField*, playerTimeoutField)
  SHOWN(QString, scenarioName, {})
  SHOWN(QString, cardsText, {})
  SHOWN(QString, playersText, {})

public:
  void ChangeScenario(const TestScenarioDTO& scenario);

protected:
  void Inject(Container& container) override;
  void Start() override;

private:
  void Play();

  PokerModel* _pokerModel = nullptr;
  IOrchestrator* _orchestrator = nullptr;
  std::optional<TestScenarioDTO> _chosen;
};

}  // namespace vorlix
