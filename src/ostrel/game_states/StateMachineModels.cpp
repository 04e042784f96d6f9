/*
 * Holds the memory that conditions consult: the latest trigger and the trail of states. States are
 * kept as plain pointers that are not owned, and names are read from them on demand, so the states
 * must outlive these queries.
 */
#include "ostrel/game_states/StateMachineModels.h"

#include "ostrel/game_states/GameStateSequence.h"

namespace vorlix {

void StateMachineTriggerModel::RequestTransition(std::string trigger) {
  // Stored before it is announced, since a listener may leave the state at once and its conditions
  // then read the trigger.
  _requestedTrigger = trigger;
  TriggerRequested.Raise(trigger);
}

void StateMachineTriggerModel::Clear() {
  _requestedTrigger.reset();
  _stateWaitingForTrigger = nullptr;
}

std::optional<std::string> StateMachineBreadcrumbModel::LastState() const {
  return _lastState ? std::optional(_lastState->Name()) : std::nullopt;
}

std::optional<std::string> StateMachineBreadcrumbModel::PreviousState() const {
  return _previousStates.empty() ? std::nullopt : std::optional(_previousStates.back()->Name());
}

// The trail works as a stack: A to B gives [A], B to C gives [A, B], and C back to B pops to [A]
// instead of growing.
void StateMachineBreadcrumbModel::RecordStateExited(const IGameState& source, const IGameState& destination) {
  if (!_previousStates.empty() && _previousStates.back() == &destination) {
    _previousStates.pop_back();
  } else {
    _previousStates.push_back(&source);
  }
}

}  // namespace vorlix
