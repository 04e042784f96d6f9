/*
 * Runs the two task sequences of a state and turns their completions into the events that a state
 * machine listens to. `OnEntry` leads to `TriggerFired` and `OnExit` to `StateExited`, each once
 * the sequence it started has completed.
 */
#include "ostrel/game_states/GameStateSequence.h"

#include "ostrel/game_states/StateMachineModels.h"
#include "ostrel/logging/OrlundLog.h"

namespace vorlix {

GameStateSequence::GameStateSequence(std::string name, bool transitionOnSequenceCompleted,
                                     StateMachineTriggerModel& triggerModel, const IClock& clock)
    : OnEntrySequence(clock),
      OnExitSequence(clock),
      _name(std::move(name)),
      _transitionOnSequenceCompleted(transitionOnSequenceCompleted),
      _triggerModel(triggerModel) {
  _completions += OnEntrySequence.Completed.Subscribe([this](ITask&) { TriggerFired.Raise(*this); });
  _completions += OnExitSequence.Completed.Subscribe([this](ITask&) { StateExited.Raise(*this); });
}

void GameStateSequence::OnEntry() {
  OrlundLog::LogDebug("<color=red>[STATE ENTER]</color>  <color=green>{0}</color>", _name);
  _isOnEntry = true;
  // Must come before the sequence starts: a request meant for the state before is dropped, while
  // one made by a task of this sequence is kept.
  _triggerModel.Clear();
  OnEntrySequence.Execute();
}

// The trigger is left in place, because the conditions of the outgoing transitions still have to
// read it.
void GameStateSequence::OnExit() {
  OrlundLog::LogDebug("<color=red>[STATE EXIT]</color>  <color=green>{0}</color>", _name);
  _isOnEntry = false;
  OnExitSequence.Execute();
}

void GameStateSequence::Abort() {
  OnEntrySequence.Abort();
  OnExitSequence.Abort();
}

}  // namespace vorlix
