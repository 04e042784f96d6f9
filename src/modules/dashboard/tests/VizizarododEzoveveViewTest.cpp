/*
 * Checks the dashboard's ball-drop button in a scene: when its badge shows and with what text, and
 * what a press does while the machine is on or off. The fixture binds recorders for the popups and
 * the orchestrator, next to the feature config, balance model and signal bus, and then starts the
 * scene. Each test sets the free drops and the switch before it creates a button, then reads the
 * button's fields or the recorders.
 */
#include "modules/ball_drop/IVizizarododEzoveveModel.h"
#include "modules/ball_drop/VizizarododEzoveveInstaller.h"
#include "modules/dashboard/view/VizizarododEzoveveView.h"
#include "modules/signals/MachineSignals.h"
#include "ostrel/balance/BalanceModel.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/orchestration/KSTState.h"
#include "ostrel/screens/IPopupService.h"
#include "platform/runtime/SignalBus.h"
#include "tests/harness/QuietPopups.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

// Turns each popup request into a line of text, in call order: a dialog becomes "title: message
// [button]", a modal screen just its name. The callbacks are dropped, so no test here can answer a
// dialog.
class RecordedPopups final : public QuietPopups {
  using Text = const std::string&;

public:
  void ShowMessageDialog(Text title, Text message, Text button, Action, Action, bool) override {
    shown.push_back(title + ": " + message + " [" + button + "]");
  }
  void ShowModalScreen(Text name, bool, std::any, Action, bool) override { shown.push_back(name); }

  std::vector<std::string> shown;
};

// Keeps each trigger as "trigger(location,destination)", but only the payload of the latest one.
// The state and the last location and destination stay empty whatever is fired.
class RecordedOrchestrator final : public IOrchestrator {
public:
  void Fire(std::string trigger, std::string location, std::string destination, Payload payload) override {
    fired.push_back(trigger + "(" + location + "," + destination + ")");
    _payload = std::move(payload);
  }
  const std::string& State() const override { return _none; }
  const std::string& LastLocation() const override { return _none; }
  const std::string& LastDestination() const override { return _none; }
  const Payload& LastPayload() const override { return _payload; }

  std::vector<std::string> fired;

private:
  std::string _none;
  Payload _payload;
};

class VizizarododEzoveveViewTest : public SceneTest {
protected:
  VizizarododEzoveveViewTest() {
    // The view finds the recorder through the interface, while the tests get it by its concrete
    // type to read what it recorded.
    Services().Bind<RecordedPopups>().As<IPopupService>();
    Services().Bind<RecordedOrchestrator>().As<IOrchestrator>();
    Services().Bind<FeatureConfigModel>().As<IFeatureConfigModel>();
    Services().Bind<BalanceModel>(BalanceConfig{{.DefaultId = KSTBalanceType::CHIP}}).As<IBalanceModel>();
    Services().Bind<SignalBus>();
    VizizarododEzoveveInstaller{}.InstallBindings(Services());
    scene->Start();
    // The subscription is kept in a member so that it goes on counting for the whole test.
    _triggers =
        Services().Get<SignalBus>().Subscribe<VizizarododEzoveveTriggeredSignal>([this](const auto&) { ++triggers; });
  }

  Container& Services() { return scene->Services(); }

  VizizarododEzoveveView& Button(int freeDrops, bool machineOn) {
    // The drops and the switch must be set before the view is created: it reads them in Inject, so
    // a later change would not reach the badge.
    Services().Get<IVizizarododEzoveveModel>().SetFreeDrops(freeDrops);
    Services().Get<FeatureConfigModel>().Update({{"ballDrop.isEnabled", machineOn}});
    return scene->Instantiate<VizizarododEzoveveView>("MachineButton");
  }

  int triggers = 0;

private:
  Subscription _triggers;
};

TEST_F(VizizarododEzoveveViewTest, TheBadgeCountsTheFreeDropsAsAPlainNumberWhileTheMachineIsOn) {
  struct Case {
    int freeDrops;
    bool machineOn;
    bool shown;
    const char* text;
  };
  // The badge needs both a drop and a running machine: no drops hide it in the first case, the
  // switch in the last. The text is filled in even while the badge is hidden, and 3 gets no
  // leading zero.
  for (const Case& expected :
       {Case{0, true, false, "0"}, Case{3, true, true, "3"}, Case{12, true, true, "12"}, Case{1, false, false, "1"}}) {
    const VizizarododEzoveveView& button = Button(expected.freeDrops, expected.machineOn);
    EXPECT_EQ(button.notificationShown, expected.shown) << expected.freeDrops << " " << expected.machineOn;
    EXPECT_EQ(button.notificationText, expected.text);
  }
}

TEST_F(VizizarododEzoveveViewTest, APressLoadsTheMachineOrSaysThatItIsOff) {
  Button(1, true).OnButtonClicked();
  Button(1, false).OnButtonClicked();

  // Only the first press reaches the orchestrator. The brackets hold just a comma because the
  // button passes neither location nor destination.
  EXPECT_THAT(Services().Get<RecordedOrchestrator>().fired, ElementsAre("LOAD_VOVIDAVOVAZ_MACHINE(,)"));
  EXPECT_TRUE(Services().Get<RecordedOrchestrator>().LastPayload().Empty());
  EXPECT_THAT(Services().Get<RecordedPopups>().shown, ElementsAre("Ball Drop: Feature not available. [OK]"));
  // The refused press counts too, since the view fires the signal before it looks at the switch.
  EXPECT_EQ(triggers, 2);
}

}  // namespace
}  // namespace vorlix
