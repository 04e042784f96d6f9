/*
 * Checks sequences, conditions, the timing monitor, trigger tasks, waits and delegate tasks,
 * mostly by comparing one shared trace string. Step tasks append their name when they start and
 * the outer sequence appends a dot when it completes, so "ACB." shows both the order of the starts
 * and the end of the run. Instant steps complete inside Execute, while slow ones wait for the test
 * to call Complete or Finish. Time passes when a test calls Skip or Step.
 */
#include "ostrel/orchestration/AppOrchestrator.h"
#include "ostrel/orchestration/FireTriggerTask.h"
#include "ostrel/orchestration/TaskFactory.h"
#include "ostrel/orchestration/TaskTimmingMonitor.h"
#include "ostrel/orchestration/WaitForSecondsTask.h"
#include "ostrel/signals/StartupSignals.h"
#include "platform/runtime/SignalBus.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {

/// Writes its name to the trace when it starts, and is completed by the test unless it is instant.
class StepTask : public TimedAbstractTask {
public:
  StepTask(std::string name, std::string& trace, bool instant) : _trace(trace), _instant(instant) { SetName(name); }

  void Execute() override {
    TimedAbstractTask::Execute();
    _trace += Name();
    // Taken anew on each run, so a test can keep the callback of an earlier run and call it late.
    Finish = Completion();
    if (_instant) Complete();
  }

  using TimedAbstractTask::Complete;
  Action Finish;

private:
  std::string& _trace;
  bool _instant;
};

// Completing on abort lets the sequence move on; a task that merely stopped would stay in the list
// of running tasks.
struct AbortableStepTask : StepTask, IAbortable {
  using StepTask::StepTask;
  void Abort() override { Complete(); }
};

struct Flag : ICondition {
  explicit Flag(bool value) : met(value) {}
  // Counts the questions, so a test can tell which conditions were never reached; the comma then
  // yields the value.
  bool isMet() override { return ++asked, met; }

  bool met;
  int asked = 0;
};

// Three delegate types that the container tells apart by type; their names appear in log lines and
// error texts.
struct Greet : ExecuteSyncMethod {};
struct PlayIntro : ExecuteAsyncMethod {};
struct SkipIntro : AbortMethod {};

namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class TasksTest : public PlatformTest {
protected:
  TasksTest() {
    OrchestratorMonoInstaller{}.InstallBindings(container);
    container.Bind<Ticker>().As<ITicker>();
    container.Start(loop);
    watching += sequence.Completed.Subscribe([this](ITask&) { trace += "."; });
  }

  auto Instant(std::string name) { return container.Create<StepTask>(name, trace, true); }
  auto Slow(std::string name) { return container.Create<StepTask>(name, trace, false); }
  auto Abortable(std::string name) { return container.Create<AbortableStepTask>(name, trace, false); }

  Container container{&services};
  ConditionalTaskSequence sequence{"outer", clock};
  std::string trace;
  // Declared after the sequence and the trace, so it is destroyed before them and no handler
  // outlives what it writes to.
  Subscriptions watching;
};

TEST_F(TasksTest, ATaskReportsItsRunAndItsDuration) {
  auto& bus = container.Get<SignalBus>();
  watching += bus.Subscribe<TaskStartedSignal>([&](const auto& signal) { trace += "<" + signal.Name + " "; });
  watching += bus.Subscribe<TaskCompletedSignal>([&](const auto& signal) { trace += " " + signal.Name + ">"; });
  const auto task = Slow("A");
  task->Execute();
  // Of the three calls below just one counts: this callback belongs to the replaced first run, and
  // the second Finish comes after the task has completed. The trace therefore has two starts and
  // one end.
  const Action stale = task->Finish;
  task->Execute();
  Skip(0.3s);
  stale();
  task->Finish();
  task->Finish();

  EXPECT_EQ(trace, "<A A<A A A>");
  EXPECT_EQ(task->LastExecutionMiliseconds(), 300);
  EXPECT_EQ(TestLog::Count("BREAD CRUMB -> AbstractTask::Complete - A"), 1);
}

TEST_F(TasksTest, InstantTasksAreWalkedDepthFirstAndEndTheSequenceOnce) {
  // Still empty, the sequence completes at once and gives the first dot of the trace.
  sequence.Execute();
  sequence.AddChain({Instant("A"), Instant("B")});
  sequence.AddTask(Instant("C"));
  sequence.Execute();
  sequence.Execute();
  // B starts within A's completion, before A's sibling C. The dot still waits for C, which counted
  // as running before A was started.
  EXPECT_EQ(trace, ".ABC.ABC.");
}

TEST_F(TasksTest, ASequenceWaitsForEveryBranchAndCountsACompletionOnce) {
  const auto a = Slow("A"), c = Slow("C");
  const auto nested = container.Create<TaskSequence>("inner");
  nested->AddTask(c);
  sequence.AddChain({a, Instant("B")});
  sequence.AddTask(nested);
  sequence.Execute();
  // The nested sequence is listed among the outer tasks, and its own running task follows after
  // them.
  EXPECT_THAT(sequence.GetRunningTasks(), ElementsAre(a.get(), nested.get(), c.get()));

  a->Complete();
  // A repeated completion must not start B a second time.
  a->Complete();
  EXPECT_EQ(trace, "ACB");
  c->Complete();
  EXPECT_EQ(trace, "ACB.");
  EXPECT_EQ(sequence.GetSequenceTree(0),
            "SEQUENCE outer {\n\tStepTask\n\t\tStepTask\n\tSEQUENCE inner {\n\t\tStepTask\n\t}\n}\n");
}

TEST_F(TasksTest, AnAbortSkipsAbortableTasksRunsTheOthersAndEndsWithTheOnAbortTask) {
  const auto stubborn = Slow("A");
  const auto skipped = Abortable("b");
  sequence.AddChain({stubborn, skipped, Instant("C")});
  sequence.AddTask(Abortable("D"));
  // Slow and never completed here, so the dot after "!" shows that the sequence does not wait for
  // this task.
  sequence.ExecuteOnAbort(Slow("!"));
  sequence.Execute();
  sequence.Abort();
  EXPECT_THAT(sequence.GetRunningTasks(), ElementsAre(stubborn.get()));

  // The abort has already completed D, so A alone holds the run open. Its completion skips b,
  // which is missing from the trace, and goes on to C.
  stubborn->Complete();
  EXPECT_EQ(trace, "ADC!.");
  EXPECT_THAT(sequence.GetExecutedTasks(), testing::Contains(skipped.get()));

  trace.clear();
  // An abort while nothing runs must not affect the next run, in which b starts as usual.
  sequence.Abort();
  sequence.Execute();
  stubborn->Complete();
  EXPECT_EQ(trace, "ADb");
}

TEST_F(TasksTest, ExecutingAgainAbandonsAnUnfinishedRun) {
  const auto a = Slow("A"), b = Slow("B");
  sequence.AddChain({a, b, Instant("C")});
  sequence.Execute();
  a->Complete();
  sequence.Execute();
  // B was started by the abandoned run, so its completion must not start C while the new run is
  // still at A.
  b->Complete();
  EXPECT_EQ(trace, "ABA");

  sequence.Execute();
  a->Complete();
  b->Complete();
  EXPECT_EQ(trace, "ABAABC.");
}

TEST_F(TasksTest, ATaskWhoseConditionFailsIsPassedOver) {
  const auto flag = std::make_shared<Flag>(false);
  const TaskPtr guarded = sequence.AddTask(Instant("A"), flag);
  const TaskPtr follower = sequence.AddTask(Instant("B"), guarded);
  sequence.Execute();
  // The guarded task is absent although its follower ran, because a failed condition passes the
  // task over without recording it.
  EXPECT_THAT(sequence.GetExecutedTasks(), ElementsAre(follower.get()));
  flag->met = true;
  sequence.Execute();
  EXPECT_EQ(trace, "B.AB.");
}

TEST_F(TasksTest, ConditionsCombineAndStopAskingEarly) {
  const auto yes = std::make_shared<Flag>(true), no = std::make_shared<Flag>(false);
  EXPECT_TRUE(And({}).isMet());
  EXPECT_FALSE(Or({}).isMet());
  EXPECT_FALSE(And({no, yes}).isMet());
  EXPECT_EQ(yes->asked, 0);
  EXPECT_TRUE(Or({yes, no}).isMet());
  // The single question came from the And above, which stopped at it; the Or was settled by its
  // first operand.
  EXPECT_EQ(no->asked, 1);
  EXPECT_EQ(And({yes, std::make_shared<Not>(no)}).ToString(), "(Flag AND (Not(Flag)))");
}

TEST_F(TasksTest, TheMonitorListsTasksInTheOrderOfTheirFirstCompletion) {
  const auto a = Slow("A"), b = Slow("B");
  sequence.AddChain({a, b});
  TaskTimmingMonitor monitor;
  monitor.RegisterTask("Bootstrap", sequence);
  monitor.RegisterTask("b", *b);
  monitor.RegisterTask("a", *a);
  EXPECT_THROW(monitor.RegisterTask("again", *a), std::logic_error);

  sequence.Execute();
  Skip(12ms);
  a->Complete();
  Skip(2s);
  b->Complete();
  // Completing a again at 2012 ms replaces its earlier 12 but keeps its row first. The task b
  // started at 12 ms, hence its 2000.
  a->Complete();
  EXPECT_EQ(monitor.GenerateRapport("Title"), "Title\nTask,Ms\na,2012\nb,2000\n(S) Bootstrap,2012\n");
  monitor.Clear();
  a->Complete();
  EXPECT_EQ(monitor.GenerateRapport(""), "Task,Ms\n");
}

TEST_F(TasksTest, TriggersFiredOnEntryQueueAndAlwaysReplaceTheLastValues) {
  auto& app = container.Get<AppOrchestrator>();
  sequence.AddTask(container.Create<FireTriggerTask>("NEXT", "task", "room", Payload{{"seats", 9}}));
  app.Configure(KSTState::INIT).Permit("GO", "FIRST");
  app.Configure("FIRST").Permit("NEXT", "SECOND").OnEntry([&] { sequence.Execute(); }).OnEntry([&] {
    trace += app.State();
  });
  app.Configure("SECOND").Ignore("AGAIN");

  app.Fire("GO");
  // The sequence fires NEXT during the entry into FIRST, yet the second entry action still sees
  // FIRST: the trigger waits until the entry actions are done.
  EXPECT_EQ(trace, ".FIRST");
  EXPECT_EQ(app.State(), "SECOND");
  EXPECT_EQ(app.LastPayload().Get<int>("seats"), 9);
  // SECOND ignores this trigger, yet the last location and payload are replaced. The GO below
  // throws and leaves its location behind as well.
  app.Fire("AGAIN", app.LastDestination());
  EXPECT_EQ(app.LastLocation(), "room");
  EXPECT_TRUE(app.LastPayload().Empty());
  EXPECT_THROW(app.Fire("GO", "nowhere"), InvalidTriggerError);
  EXPECT_EQ(app.LastLocation(), "nowhere");

  container.Create<FireTriggerTask>("GO")->Abort();
  EXPECT_TRUE(TestLog::Contains("FireTriggerTaskException"));
}

TEST_F(TasksTest, AWaitTaskCompletesInTheTickThatReachesItsDuration) {
  sequence.AddChain(
      {container.Create<WaitForSecondsTask>(0.5s), Instant("A"), container.Create<WaitForSecondsTask>(-1s)});
  for (int run = 0; run < 2; ++run) {
    trace.clear();
    sequence.Execute();
    // Two ticks give 0.4 s, short of 0.5 s; the third reaches 0.6 s. In that same step A runs and
    // the negative wait ends too. The second pass shows that the timer starts from zero again.
    Step(2, 0.2s);
    EXPECT_EQ(trace, "");
    Step(1, 0.2s);
    EXPECT_EQ(trace, "A.");
  }
}

TEST_F(TasksTest, DelegatesBecomeTasks) {
  Action finish;
  container.BindValue(Greet{[&] { trace += "hello "; }});
  container.BindValue(PlayIntro{[&](Action completed) { finish = std::move(completed); }});
  container.BindValue(SkipIntro{[&] { trace += "skip"; }});
  TaskFactory factory(container);
  sequence.AddChain({factory.CreateExecuteSyncTask<Greet>(),
                     factory.CreateExecuteAsyncTask(DelegateType::Of<PlayIntro>(), DelegateType::Of<SkipIntro>())});
  sequence.Execute();
  // Aborting calls the SkipIntro delegate but does not complete the task; the dot comes when the
  // callback given to PlayIntro is called.
  sequence.Abort();
  EXPECT_EQ(trace, "hello skip");
  finish();
  EXPECT_EQ(trace, "hello skip.");
  EXPECT_TRUE(TestLog::Contains("Complete - PlayIntro"));
  EXPECT_FALSE(TestLog::Contains("AbstractTask::Execute"));

  EXPECT_TRUE(dynamic_cast<IAbortable*>(factory.CreateExecuteAsyncTask<PlayIntro, SkipIntro>().get()));
  EXPECT_THAT([&] { factory.CreateExecuteSyncTask(DelegateType::Of<Greet>(), DelegateType::Of<PlayIntro>()); },
              ThrowsMessage<std::invalid_argument>(
                  StrEq("The delegate PlayIntro does not match signature : void AbortMethod()")));
}

TEST_F(TasksTest, AnExecutorBecomesATask) {
  struct Executor : IExecutor {
    void Execute() override {}
  } executor;
  container.BindInstance(executor);
  sequence.AddTask(container.Create<ExecuteAsyncTask<Executor>>());
  sequence.Execute();
  executor.Completed.Raise();
  EXPECT_EQ(trace, ".");
  // The executor exists apart from the task, so a subscription left behind would bring a later
  // raise back to a finished task.
  EXPECT_FALSE(executor.Completed.HasSubscribers());
}

}  // namespace
}  // namespace vorlix
