/*
 * Exercises a running scene frame by frame: component hooks, routines, template errors, controls,
 * window state, scene changes and animators. The usual shape is to set something up, let frames
 * pass with Step or Run, and compare what a journal, list or counter has gathered. Much of what is
 * tested takes effect only in a later frame, so the place of each Step is part of the expectation.
 */
#include "platform/scene/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/tests/view/Probe.h"
#include "tests/harness/SceneTest.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Never ends by itself, so only the end of its owner stops the count. The counter is held by
// reference and must outlive the routine.
Routine CountFrames(int& frames) {
  while (true) {
    co_await NextFrame();
    ++frames;
  }
}

class SceneLifeTest : public SceneTest {
protected:
  SceneLifeTest() {
    // Bound before anything is instantiated, because a Probe asks for the journal as it is
    // injected.
    scene->Services().Bind<HookJournal>();
    scene->Start();
  }

  // Hands over the lines and leaves the journal empty, so each check sees only what happened since
  // the one before.
  std::vector<std::string> Hooks() { return std::exchange(scene->Services().Get<HookJournal>().lines, {}); }
};

TEST_F(SceneLifeTest, HooksComeInOrder) {
  // The lower-case name also checks that templates are found in any letter case.
  const Ref<Probe> tree = &scene->Instantiate<Probe>("probetree");
  // The child is hidden: it is injected with the tree, but not enabled, started or updated until
  // it is shown.
  EXPECT_THAT(Hooks(), ElementsAre("inject parent", "inject child", "enable parent"));
  Step();
  EXPECT_THAT(Hooks(), ElementsAre("start parent", "update parent"));

  EXPECT_EQ(scene->Find("hidden"), nullptr);
  FindObject(tree, "hidden", Search::IncludeInactive)->setVisible(true);
  // Disabling the parent component does not deactivate the objects below it, so the child still
  // starts and updates.
  tree->SetComponentEnabled(false);
  Step();
  // Enable and disable are noted at the moment of the change, start and update with the next
  // frame.
  EXPECT_THAT(Hooks(), ElementsAre("enable child", "disable parent", "start child", "update child"));

  tree->Destroy();
  // A second Destroy changes nothing: "destroy parent" comes once. The object itself lives until
  // the frame ends, which is why the child still gets an update first.
  tree->Destroy();
  EXPECT_FALSE(tree.isNull());
  Step();
  EXPECT_THAT(Hooks(), ElementsAre("update child", "destroy parent", "disable child", "destroy child"));
  EXPECT_TRUE(tree.isNull());
}

TEST_F(SceneLifeTest, AComponentThatQmlMakesLaterWakesWithTheNextFrame) {
  Probe& tree = scene->Instantiate<Probe>("ProbeTree");
  tree.SetComponentEnabled(false);
  // Throws away the tree's own lines. With the parent disabled, what follows can come only from
  // the copy.
  Hooks();
  tree.copies = 1;
  Step();
  EXPECT_THAT(Hooks(), ElementsAre("inject copy", "enable copy", "start copy", "update copy"));
}

TEST_F(SceneLifeTest, RoutinesSurviveDeactivationAndDieWithTheirComponent) {
  Probe& tree = scene->Instantiate<Probe>("ProbeTree");
  int frames = 0;
  tree.StartRoutine(CountFrames(frames));
  tree.SetActive(false);
  Step(2);
  tree.Destroy();
  Step(5);
  // Two frames while inactive, and one more because Destroy takes effect only after that frame's
  // routines have run: 2 + 1 = 3. The remaining four steps add nothing.
  EXPECT_EQ(frames, 3);
}

TEST_F(SceneLifeTest, ABrokenTemplateFailsWithFileAndLine) {
  EXPECT_THAT([&] { scene->Instantiate("UnwiredProbe"); },
              ThrowsMessage<TemplateError>(HasSubstr("UnwiredProbe.qml:3")));
  EXPECT_THROW(scene->Instantiate("Nothing"), TemplateError);
}

TEST_F(SceneLifeTest, OnlyAReachableButtonCanBeClicked) {
  scene->Instantiate("ControlBoard");
  Resize(1000, 450);
  int clicks = 0;
  Button& corner = Get<Button>("corner");
  const Subscription counting = corner.Clicked.Subscribe([&] { ++clicks; });
  Click("corner");
  EXPECT_EQ(clicks, 1);

  // ClickAt sends the pointer without asking whether the button can take it, so both refusals show
  // as a count that stays at 1.
  stage.SetInputEnabled(false);
  ClickAt(corner);
  stage.SetInputEnabled(true);
  corner.interactable = false;
  ClickAt(corner);
  EXPECT_EQ(clicks, 1);
  // The button is still not interactable here, yet a press from code counts.
  corner.Press();
  EXPECT_EQ(clicks, 2);

  // Unlike ClickAt, Click gives up with an error when the button cannot be reached: this one is
  // not interactable, the next lies under something else.
  EXPECT_THROW(Click("corner", 1s), DriverError);
  EXPECT_THROW(Click("covered", 1s), DriverError);
}

TEST_F(SceneLifeTest, APressIsATouchAndAFailingHandlerEndsOnlyItsOwnClick) {
  TestLog::ExpectFault("broken handler");
  scene->Instantiate("ControlBoard");
  Toggle& toggle = Get<Toggle>("toggle");
  std::vector<std::string> heard;
  Subscriptions hearing;
  hearing += stage.Touched.Subscribe([&](QPointF) { heard.push_back("touch"); });
  hearing += toggle.ValueChanged.Subscribe([&](bool on) { heard.push_back(on ? "on" : "off"); });
  hearing += toggle.Clicked.Subscribe([&] {
    // Throws on the first click, which turns the toggle on, so "clicked" is missing there. The
    // second click turns it off and runs to the end.
    if (*toggle.on) throw std::runtime_error("broken handler");
    heard.push_back("clicked");
  });
  Click("toggle");
  Click("toggle");
  // A direct assignment raises nothing, so the list still ends with the second click.
  toggle.on = true;
  EXPECT_THAT(heard, ElementsAre("touch", "on", "touch", "off", "clicked"));
}

TEST_F(SceneLifeTest, ASliderFollowsThePointerAndCanBeSetSilently) {
  scene->Instantiate("ControlBoard");
  Slider& slider = Get<Slider>("slider");
  std::vector<double> heard;
  const Subscription hearing = slider.ValueChanged.Subscribe([&](double value) { heard.push_back(value); });
  ClickAt(slider, {0.33, 0.5});
  slider.SetValueWithoutNotify(99);
  // The click is heard once, as a whole number. The silent 99 is clamped to the maximum of 10 and
  // is not heard.
  EXPECT_THAT(heard, ElementsAre(3));
  EXPECT_EQ(*slider.value, 10);
}

TEST_F(SceneLifeTest, QmlAnimationsRunOnTheSteppedClock) {
  scene->Instantiate("ControlBoard");
  Run(5s);
  EXPECT_NEAR(Get("mover").x(), 500, 5);
}

TEST_F(SceneLifeTest, EscapeIsTheBackKeyAndMinimisingPauses) {
  std::vector<bool> pauses;
  int backs = 0;
  const Subscription paused = application.PauseChanged.Subscribe([&](bool value) { pauses.push_back(value); });
  // Adds one for each frame in which the key counts as down. At least four frames follow the
  // press, so a total of 1 shows that it is down for a single frame.
  const Subscription polled = loop.On(Phase::Update, [&] { backs += application.BackKeyDown(); });
  PressBack();
  for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowNoState}) {
    stage.Window().setWindowState(state);
    // Two frames for each state, so that a change reported again in the second one would show up
    // in the list.
    Step(2);
  }
  EXPECT_EQ(backs, 1);
  EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(SceneLifeTest, OnlyMinimisingTakesTheFocusAway) {
  std::vector<std::string> heard;
  Subscriptions hearing;
  hearing += application.FocusChanged.Subscribe([&](bool on) { heard.push_back(on ? "focus" : "no focus"); });
  hearing += application.PauseChanged.Subscribe([&](bool on) { heard.push_back(on ? "paused" : "resumed"); });
  // These events tell of activation and focus without any change of the window's state, and none
  // of them may be reported.
  for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::FocusOut, QEvent::WindowActivate}) {
    QEvent event(type);
    QCoreApplication::sendEvent(&stage.Window(), &event);
    Step();
  }
  EXPECT_THAT(heard, testing::IsEmpty());
  stage.Window().setWindowState(Qt::WindowMinimized);
  Step();
  stage.Window().setWindowState(Qt::WindowNoState);
  Step();
  // Focus comes before pause in both directions.
  EXPECT_THAT(heard, ElementsAre("no focus", "paused", "focus", "resumed"));
}

TEST_F(SceneLifeTest, AMinimisedWindowDrawsNothingAndDrawsAgainWhenRestored) {
  QQuickWindow& window = stage.Window();
  int frames = 0;
  // Ties the connection to this test. Declared after the counter, it is destroyed first, so the
  // window, which lives on, cannot reach a dead `frames`.
  const QObject counting;
  QObject::connect(&window, &QQuickWindow::afterRendering, &counting, [&] { ++frames; });
  // What the platform does when an animation has asked for a frame.
  const auto askForAFrame = [&] {
    window.update();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
  };

  askForAFrame();
  EXPECT_EQ(frames, 1);
  window.setWindowState(Qt::WindowMinimized);
  for (int frame = 0; frame < 10; ++frame) askForAFrame();
  EXPECT_EQ(frames, 1);
  window.setWindowState(Qt::WindowNoState);
  // Sent without a call to update() this time: the restored window must have asked for its picture
  // by itself.
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window, &request);
  EXPECT_EQ(frames, 2);
}

TEST_F(SceneLifeTest, ANewSceneReplacesTheOldInTheNextFrameAndOneThatFailsIsGone) {
  // Declared before the manager, and so destroyed after it: probes that go down with the last
  // scene can still write their hooks.
  HookJournal journal;
  SceneManager scenes(stage, services,
                      {{"ProbeTree", [&](Scene& loaded) { loaded.Services().BindInstance(journal); }},
                       {"EmptyScene", [](Scene&) { throw std::runtime_error("no installer"); }}});
  std::vector<std::string> failures;
  const Subscription failing = scenes.LoadFailed.Subscribe([&](const std::exception_ptr& failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      failures.emplace_back(error.what());
    }
  });
  scenes.LoadScene("ProbeTree");
  // LoadScene only notes the wish; the scene is made in the next frame.
  EXPECT_EQ(scenes.Current(), nullptr);
  Step();
  ASSERT_NE(scenes.Current(), nullptr);
  EXPECT_NE(scenes.Current()->Find<Probe>(), nullptr);
  EXPECT_THAT(journal.lines,
              ElementsAre("inject parent", "inject child", "enable parent", "start parent", "update parent"));

  journal.lines.clear();
  // Index 1 is the second entry, whose installer throws. The old scene is already gone by then, so
  // no scene is current afterwards.
  scenes.LoadScene(1);
  EXPECT_TRUE(journal.lines.empty());
  Step();
  EXPECT_EQ(scenes.Current(), nullptr);
  // The child was never enabled, so it is destroyed without a "disable" line.
  EXPECT_THAT(journal.lines, ElementsAre("disable parent", "destroy parent", "destroy child"));
  EXPECT_THAT(failures, ElementsAre("no installer"));
  // An unknown name throws at the call itself and does not go through LoadFailed.
  EXPECT_THROW(scenes.LoadScene("Nowhere"), std::out_of_range);
}

TEST_F(SceneLifeTest, AnAnimatorMovesInALaterStepAndPlaysThroughItsChain) {
  Animator& animator = scene->Instantiate<Animator>("DealAnimator");
  animator.SetInteger("State", 1);
  EXPECT_EQ(animator.GetInteger("State"), 1);
  // The parameter reads back at once, but the state waits for a later step.
  EXPECT_EQ(*animator.state, "Hidden");

  ASSERT_TRUE(RunRoutine(animator.Entered("Dealt")));
  EXPECT_NEAR(loop.GameTime().count(), 1, 0.1);
  Run(1s);
  EXPECT_EQ(*animator.state, "Dealt");
  EXPECT_TRUE(RunRoutine(animator.Entered("Untagged"), 0s));

  animator.speed = 2;
  animator.SetTrigger("Again");
  Run(0.42s);
  EXPECT_NEAR(animator.progress, 0.8, 0.01);
  animator.SetInteger("State", 0);
  Step();
  EXPECT_EQ(*animator.state, "Hidden");
  EXPECT_EQ(animator.property("sounds"), 2);
}

TEST_F(SceneLifeTest, ALoopRepeatsItsEventsAndPlayStartsMidway) {
  Animator& animator = scene->Instantiate<Animator>("DealAnimator");
  animator.SetInteger("State", 2);
  Run(2.5s);
  // A round lasts one second, so 2.5 s give one sound on entry and one at the end of each of two
  // rounds: 1 + 2 = 3.
  EXPECT_EQ(animator.property("sounds"), 3);

  animator.SetInteger("State", 1);
  // Starts three quarters of the way in, so 0.3 s are enough to finish and move on to "Dealt". The
  // count of sounds stays at 3: events before the starting point are not made up for.
  animator.Play("Dealing", 0.75);
  Run(0.3s);
  EXPECT_EQ(*animator.state, "Dealt");
  EXPECT_EQ(animator.property("sounds"), 3);
}

TEST_F(SceneLifeTest, AtRestALoopEndsItsRoundAndHoldsWhileOtherStatesPlayOn) {
  Animator& animator = scene->Instantiate<Animator>("DealAnimator");
  animator.SetInteger("State", 2);
  Run(0.5s);
  animator.resting = true;
  // The half-finished round takes 0.5 s of this; for the rest the loop holds at its beginning.
  Run(2s);
  EXPECT_EQ(*animator.state, "Spinning");
  EXPECT_EQ(*animator.progress, 0);
  // One as it was entered, and one as its round ended.
  EXPECT_EQ(animator.property("sounds"), 2);

  animator.resting = false;
  Run(0.25s);
  EXPECT_NEAR(animator.progress, 0.25, 0.02);
  // Going on from the hold is not a new entry, so no sound is added until the round ends, 1.25 s
  // after the rest is lifted.
  EXPECT_EQ(animator.property("sounds"), 2);
  Run(1s);
  EXPECT_EQ(animator.property("sounds"), 3);

  // Resting holds back only loops: a chain of states that leads somewhere still plays to its end.
  animator.resting = true;
  animator.SetInteger("State", 1);
  Run(1.5s);
  EXPECT_EQ(*animator.state, "Dealt");
}

}  // namespace
}  // namespace vorlix
