/*
 * Flattens a configuration, with its nested machines, into one list of live states and lets their
 * events drive an underlying machine. Entering a state starts its entry sequence; when that is
 * done, `OnEntered` starts the exit sequence or waits for a request. The end of the exit sequence
 * fires the state's key as trigger, and the guarded transitions of that state pick the target. On
 * the way out the move is recorded for the conditions that look back.
 */
#include "ostrel/game_states/GameStateMachine.h"

#include <fmt/format.h>

namespace vorlix {
namespace {

// `place` is the index in `_states`, which keeps keys apart when names repeat: a state "Menu" at
// index 3 becomes "Menu (#3)".
std::string KeyOf(const SerializableGameState& config, std::size_t place) {
  return fmt::format("{} (#{})", config.Name, place);
}

// `_machine` needs its first state before the constructor's body has filled `_states`, so the key
// is worked out ahead. It must equal the one that `AddStates` gives the first state, hence place
// 0. Refusing an empty list here also guarantees `Initialize` a first element.
std::string InitialKey(const SerializableStateMachine& config) {
  if (config.States.empty()) throw std::invalid_argument("The state machine " + config.Name + " has no state");
  return KeyOf(config.States.front(), 0);
}

}  // namespace

GameStateMachine::GameStateMachine(SerializableStateMachine config, const GameStateFactory& factory,
                                   const SerializableSequenceStateConfigInjector& injector,
                                   StateMachineTriggerModel& triggerModel,
                                   IStateMachineBreadcrumbExecutor& breadcrumbExecutor)
    : _config(std::move(config)),
      _triggerModel(triggerModel),
      _breadcrumbExecutor(breadcrumbExecutor),
      _machine(InitialKey(_config)) {
  // Two passes, because a transition may lead to a state further down the list or on another
  // level, which must exist before it can be looked up.
  AddStates(_config, {}, factory);
  for (const Entry& state : _states) AddTransitions(state, injector);
}

// A sequence under way is not aborted here; its completion just finds no listener in this class.
void GameStateMachine::Dispose() {
  _subscriptions.Clear();
  _request.Cancel();
}

void GameStateMachine::AddStates(const SerializableStateMachine& config, const std::string& parentKey,
                                 const GameStateFactory& factory) {
  for (const SerializableGameState& state : config.States) {
    // The size is read before the push, so it is the state's own index. Parents come before their
    // children: A holding B, followed by C, gives "A (#0)", "B (#1)", "C (#2)".
    const std::string key = KeyOf(state, _states.size());
    // The entry points into `_config`, so the lists of states there must not change while the
    // machine lives. The live state sits on the heap, so references to it survive when the vector
    // grows.
    _states.push_back({key, &state, factory.Create(state)});
    Configure(key, *_states.back().live);
    if (!parentKey.empty()) _machine.Configure(key).SubstateOf(parentKey);
    if (state.innerStateMachine) AddStates(*state.innerStateMachine, key, factory);
  }
}

void GameStateMachine::Configure(const std::string& key, IGameState& state) {
  _subscriptions += state.TriggerFired.Subscribe([this](IGameState& entered) { OnEntered(entered); });
  // The key doubles as trigger, so a finished exit sequence can set off just the transitions
  // permitted for that same key.
  _subscriptions += state.StateExited.Subscribe([this, key](IGameState&) { _machine.Fire(key); });
  _machine.Configure(key).OnEntry([&state] { state.OnEntry(); }).OnExit([this](const StateMachine::Transition& move) {
    _breadcrumbExecutor.RecordLastState(StateAt(move.Source));
    _breadcrumbExecutor.RecordStateExited(StateAt(move.Source), StateAt(move.Destination));
  });
}

void GameStateMachine::AddTransitions(const Entry& source, const SerializableSequenceStateConfigInjector& injector) {
  for (const SerializableStateTransition& transition : source.config->Transitions) {
    // The search covers the flattened list, so a target may lie on another level. Where a name
    // occurs twice, the first in the list wins.
    const auto target =
        std::ranges::find(_states, transition.TargetStateName, [](const Entry& state) { return state.config->Name; });
    if (target == _states.end()) {
      throw std::invalid_argument(
          fmt::format("The state {} leads to {}, which is no state", source.config->Name, transition.TargetStateName));
    }
    const ConditionPtr condition = injector.CreateCondition(transition.Condition);
    // The condition is created once and shared with the guard, which asks it anew when evaluated.
    // No condition means that the way is open.
    _machine.Configure(source.key).PermitIf(source.key, target->key, [condition] {
      return !condition || condition->isMet();
    });
  }
}

// The key must be one that `AddStates` made, since the result of the search is not checked.
IGameState& GameStateMachine::StateAt(const std::string& key) const {
  return *std::ranges::find(_states, key, &Entry::key)->live;
}

// Runs when the entry sequence is done. The trigger model was cleared on entry, so a request found
// here was made while that sequence ran, and it is honoured at once instead of being waited for.
void GameStateMachine::OnEntered(IGameState& state) {
  _request.Cancel();
  if (state.TransitionOnSequenceCompleted() || _triggerModel.IsTriggerRequested()) return state.OnExit();

  _triggerModel.CacheStatePendingTransition(&state);
  _request = _triggerModel.TriggerRequested.Subscribe([this, &state](const std::string&) {
    // One request is enough: without this, a second one during the exit sequence would start that
    // sequence again.
    _request.Cancel();
    state.OnExit();
  });
}

void GameStateMachineInstaller::InstallBindings(Container& container) const {
  container.Bind<TaskFactory>();
  // The executor side writes what the conditions read through the model side, so both interfaces
  // have to lead to one object. The same goes for the breadcrumbs below.
  container.Bind<StateMachineTriggerModel>().As<IStateMachineTriggerModel, IStateMachineTriggerExecutor>();
  container.Bind<StateMachineBreadcrumbModel>().As<IStateMachineBreadcrumbModel, IStateMachineBreadcrumbExecutor>();
  container.Bind<SerializableSequenceStateConfigInjector>();
  container.Bind<GameStateFactory>();
  // The configuration is the constructor's first argument; its other parameters are served by the
  // bindings above.
  container.Bind<GameStateMachine>(Configuration);
}

}  // namespace vorlix
