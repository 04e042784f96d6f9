// A state machine built wholly from a configuration.
//
// A state is left when its entry sequence has completed: at once, or once a transition has been requested. Its exit
// sequence runs, and then the one transition whose condition holds chooses the next state.
#pragma once

#include "ostrel/game_states/GameStateFactory.h"
#include "platform/runtime/StateMachine.h"

namespace vorlix {

class GameStateMachine final : public IInitializable, public IDisposable {
public:
  /// Throws when the configuration is unsound.
  GameStateMachine(SerializableStateMachine config, const GameStateFactory& factory,
                   const SerializableSequenceStateConfigInjector& injector, StateMachineTriggerModel& triggerModel,
                   IStateMachineBreadcrumbExecutor& breadcrumbExecutor);

  /// Enters the first state.
  void Initialize() override { _states.front().live->OnEntry(); }
  /// The machine moves no more, whatever completes or is requested.
  void Dispose() override;

  IGameState& State() const { return StateAt(_machine.State()); }
  const SerializableStateMachine& Configuration() const { return _config; }

private:
  struct Entry {
    /// What the underlying machine calls both the state and the trigger that leaves it; names need not be unique.
    std::string key;
    const SerializableGameState* config;
    std::unique_ptr<IGameState> live;
  };

  void AddStates(const SerializableStateMachine& config, const std::string& parentKey, const GameStateFactory& factory);
  void Configure(const std::string& key, IGameState& state);
  void AddTransitions(const Entry& source, const SerializableSequenceStateConfigInjector& injector);
  IGameState& StateAt(const std::string& key) const;
  void OnEntered(IGameState& state);

  SerializableStateMachine _config;
  StateMachineTriggerModel& _triggerModel;
  IStateMachineBreadcrumbExecutor& _breadcrumbExecutor;
  std::vector<Entry> _states;
  StateMachine _machine;
  Subscriptions _subscriptions;
  Subscription _request;
};

/// Needs the `Registries` bound.
struct GameStateMachineInstaller {
  SerializableStateMachine Configuration;

  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
