/*
 * Drives the application and the loop through small scenarios and checks which handlers ran, and
 * in what order. Handlers append to one shared trace string, so a single comparison covers both. A
 * test subscribes, reports a key press or a pause, steps the loop so that the services can react,
 * and then compares the trace.
 */
#include "ostrel/screen_model/ScreenModelMock.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "ostrel/utils/DebugContainerLocator.h"
#include "ostrel/utils/ExecuteOnAppAwakeUtil.h"
#include "ostrel/utils/Ticker.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

class FrameServicesTest : public PlatformTest {
protected:
  FrameServicesTest() {
    container.Bind<Ticker>().As<ITicker>();
    container.Bind<AppEventsProxy>();
    container.Start(loop);
  }

  // The handler accepts whatever arguments an event passes, so the same kind fits events of
  // different signatures.
  auto Note(std::string text) {
    return [this, text](auto...) { trace += text; };
  }

  std::string AfterBackKey() {
    trace.clear();
    application.ReportBackKey();
    Step(2);
    return trace;
  }

  void PauseAndResume() {
    for (const bool paused : {true, false}) {
      application.ReportPaused(paused);
      Step();
    }
  }

  // Declared before the container, so it is destroyed after the container that is given a
  // reference to it.
  ScreenModelMock screen;
  Container container{&services};
  std::string trace;
  Subscriptions watching;
};

TEST_F(FrameServicesTest, TheTickerWalksALiveList) {
  TickEvent& ticked = container.Get<ITicker>().SecondsTicked;
  Subscription once, removed;
  // In the first tick A cancels itself, cancels B before its turn and adds D, which is still heard
  // in that tick: ACD. The second tick finds only C and D: CD.
  once = ticked.Subscribe([&](Seconds elapsed) {
    EXPECT_EQ(elapsed, loop.DeltaTime());
    once.Cancel();
    removed.Cancel();
    watching += ticked.Subscribe(Note("D"));
    trace += "A";
  });
  removed = ticked.Subscribe(Note("B"));
  watching += ticked.Subscribe(Note("C"));
  Step(2);
  EXPECT_EQ(trace, "ACDCD");
}

TEST_F(FrameServicesTest, TheBackKeyRespectsWhatCoversTheScreen) {
  auto& events = container.Get<AppEventsProxy>();
  watching += events.BackButtonPressed.Subscribe(Note("back"));
  watching += events.BackButtonPressedWithoutOpenedPopups.Subscribe(Note(" free"));
  EXPECT_EQ(AfterBackKey(), "");

  // Until a screen model is bound, a press reaches neither event.
  container.BindInstance(screen).As<IScreenModel>();
  EXPECT_EQ(AfterBackKey(), "back free");
  screen.Spinner = true;
  EXPECT_EQ(AfterBackKey(), "");
  screen.Spinner = false;
  screen.LoadingScreen = true;
  // A spinner silences both events, a loading screen only the second.
  EXPECT_EQ(AfterBackKey(), "back");
  screen.LoadingScreen = false;

  // What answers a press takes it, and what the answer uncovers does not hear the same press.
  watching += events.BackButtonPressed.Subscribe([&] {
    if (screen.ModalState() && events.TakePress()) {
      screen.SetModalState(false);
      trace += " closed";
    }
  });
  watching += events.BackButtonPressed.Subscribe([&] {
    if (events.TakePress()) trace += " taken";
  });
  screen.SetModalState(true);
  EXPECT_EQ(AfterBackKey(), "back closed");
  // The modal is closed now, so the first handler leaves the press to the second.
  EXPECT_EQ(AfterBackKey(), "back taken");
  EXPECT_FALSE(events.TakePress());
}

TEST_F(FrameServicesTest, PausesAreReportedAndWaitingCallbacksRunOnceOnReturn) {
  watching += container.Get<AppEventsProxy>().AppMovedToBackground.Subscribe(Note("("));
  watching += container.Get<AppEventsProxy>().AppMovedToForeground.Subscribe(Note(")"));
  ExecuteOnAppAwakeUtil awake(application);
  // The empty callback in the middle must be skipped without stopping B.
  for (const Action& callback : std::vector<Action>{Note("A"), {}, Note("B")}) awake.AddOnAppAwakeExecution(callback);
  PauseAndResume();
  PauseAndResume();
  EXPECT_EQ(trace, "(AB)()");
}

TEST_F(FrameServicesTest, TheLocatorForgetsAContainerThatHasGone) {
  {
    Container scene;
    scene.Bind<DebugContainerLocator>().Eager();
    scene.Start(loop);
    EXPECT_EQ(&DebugContainerLocator::GetContainer(), &scene);
  }
  EXPECT_THROW(DebugContainerLocator::GetContainer(), ContainerError);
}

}  // namespace
}  // namespace vorlix
