/*
 * Tests the path from stored configuration entries to running tasks and state machines. The
 * fixture's helpers build entries, which are checked against the registries, turned into live
 * tasks and run, while SayTask writes the order of execution into a shared trace. Hold and Release
 * keep a task open until a test finishes it, so that states in mid-sequence can be observed. The
 * graph tests compare the drawn text of the same configurations.
 */
#include "ostrel/game_states/GameStateMachine.h"
#include "ostrel/graphs/GraphGenerators.h"
#include "ostrel/orchestration/WaitForSecondsTask.h"
#include "ostrel/purchases/IPurchaseService.h"
#include "ostrel/sequence_config/Registrations.h"
#include "ostrel/task_registry/FrameworkRegistries.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {

// The gap before 5 shows that an enum is stored by its value and not by its position.
enum class Mood { Calm, Loud = 5 };

struct Trace {
  std::string Text;
};

class SayTask final : public AbstractTask {
public:
  // The word comes from the configuration and the trace from the container; configured values
  // precede injected ones.
  SayTask(std::string word, Trace& trace) : _word(std::move(word)), _trace(trace) {}
  // Joins all three values into one word, so the trace shows what each was read as, such as "5
  // false {}".
  SayTask(Mood mood, bool flag, const Json& extra, Trace& trace)
      : SayTask(fmt::format("{} {} {}", static_cast<int>(mood), flag, extra.dump()), trace) {}

  void Execute() override {
    _trace.Text += _word;
    Complete();
  }

private:
  std::string _word;
  Trace& _trace;
};

// Registered as an aborting task, which is how it is handed the sequence it runs in.
struct GiveUpTask final : AbstractTask {
  explicit GiveUpTask(IAbortable& ownSequence) : sequence(ownSequence) {}

  void Execute() override {
    sequence.Abort();
    Complete();
  }

  IAbortable& sequence;
};

// Separate types let the container bind each delegate on its own.
struct Hold : ExecuteAsyncMethod {};
struct Release : AbortMethod {};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

Registries TestRegistries() {
  Registries registries = FrameworkRegistries();
  std::vector<TaskRegistration> tasks = registries.Tasks.Rows();
  tasks.push_back(RegisterTask<SayTask, std::string>("Say", "Test", {"Word"}));
  tasks.push_back(RegisterTask<SayTask, Mood, bool, Json>("Mixed", "Test", {"Mood", "Flag", "Extra"}));
  tasks.push_back(RegisterAbortingTask<GiveUpTask>("GiveUp", "Test"));
  tasks.push_back(RegisterDelegate<Hold>("Hold", "Test"));
  tasks.push_back(RegisterDelegate<Release>("Release", "Test"));
  // Assigning the extended rows back replaces the whole task table, so the framework's own rows
  // must be in the copy.
  registries.Tasks = std::move(tasks);
  return registries;
}

class ConfiguredSequencesTest : public PlatformTest {
protected:
  ConfiguredSequencesTest() {
    container.BindInstance(registries);
    container.BindInstance(trace);
    container.Bind<Ticker>().As<ITicker>();
    // Keeps the completion callback instead of calling it, so a Hold task runs until the test or a
    // Release task calls release.
    container.BindValue(Hold{[this](Action completed) { release = std::move(completed); }});
    container.BindValue(Release{[this] { release(); }});
  }

  // The index in after is the position, within the same sequence, of the task to wait for; -1
  // means none.
  SerializableTask Task(std::string id, Texts stored = {}, int after = -1, SerializableCondition condition = {}) {
    SerializableTask task;
    task.Group = id == "WaitForSeconds" ? "Ostrel.Utils" : "Test";
    task.Id = std::move(id);
    task.SerializedParameters = std::move(stored);
    task.AfterTaskIndex = after;
    // Needs the group, id and stored texts set above, as it looks up the row and fills Parameters
    // from them.
    task.OnAfterDeserialize(registries);
    task.Condition = std::move(condition);
    return task;
  }

  // Fills in the decoded values directly, so such a condition needs no reading from stored text.
  static SerializableCondition If(std::string id, ParameterValues values, std::vector<SerializableCondition> of = {}) {
    SerializableCondition condition;
    condition.Id = std::move(id);
    condition.Group = "Ostrel";
    condition.Parameters = std::move(values);
    condition.SubConditions = std::move(of);
    return condition;
  }

  static SerializableStateTransition To(std::string target, SerializableCondition condition = {}) {
    SerializableStateTransition transition("", std::move(target));
    transition.Condition = std::move(condition);
    return transition;
  }

  static auto Sequence(std::vector<SerializableTask> tasks, std::string id = "main") {
    return std::make_shared<const SerializableSequence>(std::move(id), std::move(tasks));
  }

  /// Says its name on entry, and waits for a request.
  SerializableGameState State(std::string name, std::vector<SerializableStateTransition> transitions) {
    return {name, Sequence({Task("Say", {name})}), {}, std::move(transitions), {}, false};
  }

  // Repeated calls add to the same live sequence.
  void Inject(std::shared_ptr<const SerializableSequence> config) {
    SerializableSequenceStateConfigInjector(registries, container).InjectSequenceConfigOnSequence(config, live);
  }

  GameStateMachine& StartMachine(std::vector<SerializableGameState> states) {
    GameStateMachineInstaller{{"machine", std::move(states)}}.InstallBindings(container);
    container.Start(loop);
    return container.Get<GameStateMachine>();
  }

  void Request(std::string trigger) { container.Get<IStateMachineTriggerExecutor>().RequestTransition(trigger); }

  // Registries and trace are declared ahead of the container and the live sequence, so they are
  // destroyed after them; tasks hold a reference to trace.
  Registries registries = TestRegistries();
  Trace trace;
  Action release;
  Container container{&services};
  ConditionalTaskSequence live{clock};
};

TEST_F(ConfiguredSequencesTest, ARegistryRefusesDuplicatesAndUnknownNames) {
  const TaskRegistration row = registries.Tasks.Get("Say", "Test");
  EXPECT_THAT(
      [&] {
        SerializableTaskCache({row, row});
      },
      ThrowsMessage<std::logic_error>(StrEq("Ostrel: The task Say already exists for group Test.")));
  // And exists in the group Ostrel, so this shows that the name alone is not enough.
  EXPECT_THAT([&] { registries.Conditions.Get("And", "Test"); },
              ThrowsMessage<std::out_of_range>(StrEq("Ostrel: There is no condition And for group Test.")));
}

TEST_F(ConfiguredSequencesTest, ValuesAreStoredUpToTheFirstGapAndReadBackWithDefaults) {
  SerializableTask task = Task("Mixed");
  // The empty second value ends the storing: only "5" is kept, and the 1 after it is lost, since a
  // later value could not be matched to its position.
  task.Parameters = {5, {}, std::make_shared<const Json>(1)};
  task.OnBeforeSerialize(registries);
  EXPECT_THAT(task.SerializedParameters, ElementsAre("5"));
  task.OnAfterDeserialize(registries);
  EXPECT_EQ(task.Parameters, (ParameterValues{5, false, {}}));
  // Text that is not a number falls back to zero.
  EXPECT_EQ(Task("WaitForSeconds", {"soon"}).Parameters, ParameterValues{0.0f});

  // Cleared after reading, so injection meets 0 values where 3 are expected; it logs that and runs
  // the task with defaults, the last "0 false {}" in the trace.
  SerializableTask unloaded = Task("Mixed");
  unloaded.Parameters.clear();
  Inject(Sequence({task, Task("Mixed", {"x", "tRUE", "[1]"}), unloaded}));
  live.Execute();
  EXPECT_EQ(trace.Text, "5 false {}0 true [1]0 false {}");
  EXPECT_EQ(TestLog::Count("Task 'SayTask' has parameters count mismatch (values count is 0, expected count is 3)"), 1);
}

TEST_F(ConfiguredSequencesTest, ATreeOfConditionsSurvivesBeingStoredFlat) {
  SerializableCondition top =
      If("And", {}, {If("Or", {}), If("IsPreviousState", {"A"}), {}, If("Not", {}, {If("TriggerRequested", {"go"})})});
  top.OnBeforeSerialize(registries);
  Texts entries;
  for (const auto& entry : top.SerializedSubconditions) {
    entries.push_back(fmt::format("{} {}<{}", entry.Id, entry.Reference, entry.ParentReference));
  }
  // The top has reference 0 and the others count up from 1. The empty condition gets no number, so
  // Not is 3, and its child points back to it with 4<3.
  EXPECT_THAT(entries, ElementsAre("Or 1<0", "IsPreviousState 2<0", "Not 3<0", "TriggerRequested 4<3"));

  // Without this the checks below would pass on the original tree, not on one rebuilt from the
  // flat entries.
  top.SubConditions.clear();
  top.OnAfterDeserialize(registries);
  // The Or has no children and adds only empty text, hence the leading blank.
  EXPECT_EQ(StateMachineGraphGenerator(registries).GenerateConditionLabel(top),
            " And IsPreviousState And Not TriggerRequested");
  EXPECT_EQ(top.GetConditionChildAtIndex(4, registries)->Parameters, ParameterValues{"go"});
  EXPECT_EQ(top.GetConditionChildAtIndex(5, registries), nullptr);
}

// Each case puts a valid Say ahead of the bad entry, so the empty live sequence at the end proves
// that nothing is added in part. The bad entries are an unknown task, a marker for a lost
// predecessor, index 7 among two tasks, an unknown condition and an unknown abort task.
TEST_F(ConfiguredSequencesTest, AnInvalidSequenceAddsNothing) {
  SerializableTask badAbort = Task("Hold");
  badAbort.AbortTaskId = "Unknown";
  for (const SerializableTask& task : {Task("Unknown"), Task("Say", {}, SerializableTask::HAD_AN_AFTER_TASK),
                                       Task("Say", {}, 7), Task("Say", {}, -1, If("Unknown", {})), badAbort}) {
    EXPECT_THROW(Inject(Sequence({Task("Say"), task})), SequenceInvalidException);
  }
  EXPECT_THAT([&] { Inject(Sequence({}, "")); },
              ThrowsMessage<SequenceInvalidException>(StrEq("The sequence with name:  is invalid. Check inspector")));
  EXPECT_TRUE(live.GetAllTasks().empty());
}

// Runs out of list order. An Or without children is false, so "never" is skipped, yet it counts as
// finished and lets "a" run at once. The inner sequence waits 0.5 s and says "b", which frees "c"
// and then GiveUp. Aborting runs Release for the open Hold, which completes it and frees "d".
TEST_F(ConfiguredSequencesTest, EntriesBecomeALiveGraph) {
  SerializableTask nested, hold = Task("Hold");
  nested.IdSequence = Sequence({Task("WaitForSeconds", {"0.5"}), Task("Say", {"b"}, 0)}, "inner");
  hold.AbortTaskId = "Release";
  container.Start(loop);
  Inject(Sequence({Task("Say", {"c"}, 1), nested, Task("Say", {"never"}, -1, If("Or", {})), Task("Say", {"a"}, 2), hold,
                   Task("Say", {"d"}, 4), Task("GiveUp", {}, 0)}));
  EXPECT_THAT(live.GetSequenceTree(), HasSubstr("\tSEQUENCE inner {\n\t\tWaitForSecondsTask\n"));

  live.Execute();
  EXPECT_EQ(trace.Text, "a");
  Run(1s);
  EXPECT_EQ(trace.Text, "abcd");
}

TEST_F(ConfiguredSequencesTest, TheMachineFollowsRequestsAndRemembersItsWay) {
  // S moves on when its entry sequence ends, without a request, and its condition holds because
  // the machine does not come from B. That gives "SA" at the start.
  SerializableGameState start = State("S", {To("A", If("Not", {}, {If("IsComingFromState", {"B"})}))});
  start.TransitionOnSequenceCompleted = true;
  SerializableGameState b = State("B", {To("A", If("IsPreviousState", {"A"}))});
  b.onEntrySequence = Sequence({Task("Hold")});
  b.onExitSequence = Sequence({Task("Say", {"-b"})});
  GameStateMachine& machine = StartMachine(
      {start, State("A", {To("B", If("TriggerRequested", {"on"})), To("S", If("TriggerRequested", {"home"}))}), b});
  EXPECT_EQ(trace.Text, "SA");

  Request("on");
  // Hold is still running, so the machine stays in B and acts on this request only after release.
  Request("back");
  EXPECT_EQ(machine.State().Name(), "B");
  EXPECT_EQ(machine.State().GetRunningTasks().size(), 1u);
  release();
  EXPECT_EQ(trace.Text, "SA-bA");
  EXPECT_EQ(container.Get<IStateMachineBreadcrumbModel>().LastState(), "B");
  // After S, A, B, A the last state is B, the one just left, but the previous one is S: going back
  // to A does not make B its predecessor.
  EXPECT_EQ(container.Get<IStateMachineBreadcrumbModel>().PreviousState(), "S");

  // No transition out of A accepts this trigger; the throw leaves the state unchanged.
  EXPECT_THROW(Request("nowhere"), InvalidTriggerError);
  EXPECT_EQ(machine.State().Name(), "A");
}

// Transitions without a condition accept any trigger, so "in" leads to the inner state c and "out"
// from there to Q. P appears once in the trace, and the request after Dispose adds nothing.
TEST_F(ConfiguredSequencesTest, ASubStateIsEnteredOnceAndADisposedMachineRests) {
  SerializableGameState parent = State("P", {To("c")});
  parent.innerStateMachine = std::make_shared<SerializableStateMachine>("", std::vector{State("c", {To("Q")})});
  GameStateMachine& machine = StartMachine({parent, State("Q", {To("P")})});
  Request("in");
  Request("out");
  machine.Dispose();
  Request("too late");
  EXPECT_EQ(trace.Text, "PcQ");
}

TEST_F(ConfiguredSequencesTest, TheFrameworksPurchaseSetUpCanBeNamed) {
  struct Purchases final : IPurchaseService {
    PurchaseServiceStatus Status() const override { return PurchaseServiceStatus::Uninitialized; }
    void PurchaseItem(const StoreProductPtr&, StatusCallback) override {}
    void Setup(Action onCompleted) override { answer = std::move(onCompleted); }
    Action answer;
  } purchases;
  container.BindInstance<IPurchaseService>(purchases);
  // Built by hand, because the Task helper would put it in the group Test.
  SerializableTask setUp;
  setUp.Id = "SetupPurchaseService";
  setUp.Group = "Ostrel.Purchases";
  setUp.OnAfterDeserialize(registries);
  ASSERT_TRUE(setUp.IsValid(registries));
  Inject(Sequence({setUp, Task("Say", {"after"}, 0)}));
  live.Execute();
  ASSERT_TRUE(purchases.answer);
  // The service has not answered yet, so the dependent task must still be waiting.
  EXPECT_EQ(trace.Text, "");
  purchases.answer();
  EXPECT_EQ(trace.Text, "after");
}

TEST_F(ConfiguredSequencesTest, AnUnsoundStateStopsTheBuilding) {
  const std::pair<SerializableGameState, const char*> cases[] = {
      {State("A", {}), "A does not have any transition out."},
      {State("A", {To("A"), To("A", If("Or", {}))}), "A have some transitions without conditions"},
      {State("A", {To("B")}), "B, which is no state"},
      {State("A", {To("A", If("Unknown", {}))}), "There is no condition Unknown"}};
  for (const auto& [state, message] : cases) {
    // A child container for each case keeps the machine bindings apart while the fixture's
    // bindings stay reachable.
    Container scene(&container);
    GameStateMachineInstaller{{"machine", {state}}}.InstallBindings(scene);
    // Installing only binds; the states are checked when the machine is first requested.
    EXPECT_THAT([&] { scene.Get<GameStateMachine>(); }, ThrowsMessage<std::logic_error>(HasSubstr(message)));
  }
}

TEST_F(ConfiguredSequencesTest, AStateMachineIsDrawn) {
  const GraphBuilder graph =
      StateMachineGraphGenerator(registries)
          .GenerateStateMachineGraph(
              {"App FSM", {State("INIT", {To("BOOT UP")}), State("BOOT UP", {To("INIT", If("IsPreviousState", {}))})}},
              "INIT");
  // Blanks in names become underscores to give valid identifiers, and the state passed as current,
  // INIT, is the red one.
  EXPECT_EQ(graph.Build(), R"(digraph App_FSM {
 nodesep=0.1;
 splines=polyline;
subgraph cluster0 {
  color=lightgrey;
  style=filled;
 INIT -> BOOT_UP;
 BOOT_UP -> INIT [label="IsPreviousState"];
INIT [style=filled,color=red];
BOOT_UP [shape=box];

 }
}
)");
  graph.OpenGraphInBrowser(folders, device);
  ASSERT_EQ(device.openedUrls.size(), 1u);
  // The page holds the graph as a quoted string on one line, hence the escaped quotes.
  EXPECT_THAT(files::Read(device.openedUrls[0].substr(std::strlen("file://"))).value(),
              HasSubstr(R"(BOOT_UP; BOOT_UP -> INIT [label=\"IsPreviousState\"];)"));
}

// Hold is never released, so the drawing catches all three stages: Say is finished and green, Hold
// is running and cyan, and inner has not started and is plain. An And without children is true,
// which gives its tick.
TEST_F(ConfiguredSequencesTest, ASequenceIsDrawnWithItsProgress) {
  SerializableTask nested = Task("", {}, 1);
  nested.IdSequence = Sequence({Task("WaitForSeconds", {"1.5"}, -1, If("IsPreviousState", {"A"}))}, "inner");
  const auto config = Sequence({Task("Say", {"hi"}), Task("Hold", {}, 0, If("And", {})), nested});
  GameStateMachineInstaller{}.InstallBindings(container);
  Inject(config);
  live.Execute();

  EXPECT_THAT(
      SequenceGraphGenerator(registries).GenerateClusters(*config, {live.GetRunningTasks(), live.GetExecutedTasks()}),
      ElementsAre(R"(  color=lightgrey;
  style=filled;
 inner -- WaitForSeconds_1_5 [label="IsPreviousState: \n\nPrevious state name=A"];
WaitForSeconds_1_5 [shape=box,label="WaitForSeconds\nDuration in seconds = 1.5"];
WaitForSeconds_1_5 [shape=box];
)",
                  R"(  color=lightgrey;
  style=filled;
 main -- Say_hi [color=green,penwidth=2];
 Say_hi -- Hold [label="And ✔",fontcolor=cyan,color=cyan,penwidth=2];
 Hold -- inner;
Say_hi [shape=box,style=filled,color=green,label="Say\nWord = hi"];
Hold [shape=box,style=filled,color=cyan];
inner [shape=box];
)"));
}

}  // namespace
}  // namespace vorlix
