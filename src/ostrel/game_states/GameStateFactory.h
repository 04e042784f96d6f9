// Makes the live states of the data-driven state machine.
#pragma once

#include "ostrel/game_states/GameStateSequence.h"
#include "ostrel/game_states/StateMachineModels.h"
#include "ostrel/sequence_config/SerializableSequenceStateConfigInjector.h"
#include "ostrel/sequence_config/SerializableStateMachine.h"

namespace vorlix {

class GameStateFactory {
public:
  GameStateFactory(const SerializableSequenceStateConfigInjector& injector, StateMachineTriggerModel& triggerModel,
                   const IClock& clock)
      : _injector(injector), _triggerModel(triggerModel), _clock(clock) {}

  /// A state with empty sequences.
  std::unique_ptr<GameStateSequence> Create(std::string name, bool transitionOnSequenceCompleted) const;
  /// Throws for a state without a way out, and for one with several of which any lacks a condition.
  std::unique_ptr<GameStateSequence> Create(const SerializableGameState& config) const;

private:
  const SerializableSequenceStateConfigInjector& _injector;
  StateMachineTriggerModel& _triggerModel;
  const IClock& _clock;
};

}  // namespace vorlix
