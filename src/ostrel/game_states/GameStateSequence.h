// A state of the data-driven state machine: a sequence to run on entry, and one on exit.
#pragma once

#include "ostrel/orchestration/TaskSequence.h"

namespace vorlix {

class StateMachineTriggerModel;

// The contract between a state and the machine that holds it: the machine starts the entry or exit
// work and learns of its end through an event, so a return from `OnEntry` or `OnExit` does not
// mean that the work is done.
class IGameState {
public:
  virtual ~IGameState() = default;

  virtual const std::string& Name() const = 0;
  virtual bool TransitionOnSequenceCompleted() const = 0;
  virtual void OnEntry() = 0;
  virtual void OnExit() = 0;
  virtual std::vector<ITask*> GetRunningTasks() const = 0;
  virtual const std::vector<ITask*>& GetExecutedTasks() const = 0;

  /// Raised when the work that `OnEntry`, or `OnExit`, began is done.
  Event<IGameState&> TriggerFired;
  // The machine fires its transition on this event, so the next state is chosen after the exit
  // work and not before it.
  Event<IGameState&> StateExited;
};

class GameStateSequence final : public IGameState {
public:
  GameStateSequence(std::string name, bool transitionOnSequenceCompleted, StateMachineTriggerModel& triggerModel,
                    const IClock& clock);

  // Public so that the factory can have them filled after construction.
  ConditionalTaskSequence OnEntrySequence;
  ConditionalTaskSequence OnExitSequence;

  const std::string& Name() const override { return _name; }
  bool TransitionOnSequenceCompleted() const override { return _transitionOnSequenceCompleted; }
  void OnEntry() override;
  void OnExit() override;
  std::vector<ITask*> GetRunningTasks() const override { return LatestSequence().GetRunningTasks(); }
  const std::vector<ITask*>& GetExecutedTasks() const override { return LatestSequence().GetExecutedTasks(); }
  void Abort();

private:
  // While a state waits for a request, its finished entry sequence is still the one reported. The
  // switch comes with `OnExit`.
  const TaskSequence& LatestSequence() const { return _isOnEntry ? OnEntrySequence : OnExitSequence; }

  std::string _name;
  bool _transitionOnSequenceCompleted;
  StateMachineTriggerModel& _triggerModel;
  // False before the first entry too, so a state that was never entered reports on its exit
  // sequence.
  bool _isOnEntry = false;
  // Declared after the sequences, so it is destroyed before them.
  Subscriptions _completions;
};

}  // namespace vorlix
