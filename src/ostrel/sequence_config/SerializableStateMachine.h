// A state machine described as data.
#pragma once

#include <algorithm>

#include "ostrel/sequence_config/SerializableSequence.h"

namespace vorlix {

struct SerializableStateTransition {
  SerializableStateTransition(std::string event, std::string targetStateName, std::string conditionId = {},
                              std::string conditionGroup = {})
      : Event(std::move(event)), TargetStateName(std::move(targetStateName)) {
    Condition.Id = std::move(conditionId);
    Condition.Group = std::move(conditionGroup);
  }

  /// Only a name for the reader.
  std::string Event;
  std::string TargetStateName;
  SerializableCondition Condition;
};

struct SerializableStateMachine;

struct SerializableGameState {
  std::string Name;
  std::shared_ptr<const SerializableSequence> onEntrySequence;
  std::shared_ptr<const SerializableSequence> onExitSequence;
  std::vector<SerializableStateTransition> Transitions;
  /// Its sub-states.
  std::shared_ptr<const SerializableStateMachine> innerStateMachine;
  /// Otherwise the state waits, after its entry sequence, until a transition is requested.
  bool TransitionOnSequenceCompleted = true;

  bool IsValid() const { return HasTransitions() && AllTransitionsHaveConditions(); }
  bool HasTransitions() const { return !Transitions.empty(); }
  /// A lone transition needs none.
  bool AllTransitionsHaveConditions() const {
    return Transitions.size() < 2 || std::ranges::all_of(Transitions, &SerializableCondition::HasCondition,
                                                         &SerializableStateTransition::Condition);
  }
};

struct SerializableStateMachine {
  std::string Name;
  /// The first is the initial state.
  std::vector<SerializableGameState> States;
};

}  // namespace vorlix
