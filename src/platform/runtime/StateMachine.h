// A hierarchical state machine with named states and triggers.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Callback.h"

namespace vorlix {

/// A trigger that the state neither permits nor ignores, or permits twice. The machine stays where it was.
class InvalidTriggerError : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

class StateMachine {
public:
  struct Transition {
    std::string Source;
    std::string Destination;
    std::string Trigger;
  };
  using TransitionAction = Callback<const Transition&>;

  class StateConfiguration {
  public:
    /// Permitting a trigger to lead to the state itself leaves and enters it again.
    StateConfiguration& Permit(std::string trigger, std::string destination);
    StateConfiguration& PermitIf(std::string trigger, std::string destination, std::function<bool()> guard);
    StateConfiguration& Ignore(std::string trigger);
    /// A sub-state answers to its parent's triggers, and moving within the parent does not leave it.
    StateConfiguration& SubstateOf(std::string parent);
    StateConfiguration& OnEntry(Action action);
    StateConfiguration& OnEntry(TransitionAction action);
    StateConfiguration& OnExit(Action action);
    StateConfiguration& OnExit(TransitionAction action);

  private:
    friend StateMachine;
    struct Rule {
      std::string trigger;
      std::optional<std::string> destination;  // absent: ignored
      std::function<bool()> guard;
    };

    std::vector<Rule> _rules;
    std::optional<std::string> _parent;
    std::vector<TransitionAction> _entryActions;
    std::vector<TransitionAction> _exitActions;
  };

  /// No entry action runs for the initial state.
  explicit StateMachine(std::string initialState) : _state(std::move(initialState)) {}

  StateConfiguration& Configure(const std::string& state) { return _states[state]; }
  /// Called after the exit actions and the change of state, before the entry actions.
  void OnTransitioned(TransitionAction action) { _transitionActions.push_back(std::move(action)); }

  /// A trigger fired during a transition is queued, and processed before the outermost call returns.
  void Fire(std::string trigger);

  const std::string& State() const { return _state; }
  bool IsInState(const std::string& state) const;

private:
  void Process(const std::string& trigger);
  const StateConfiguration::Rule& FindRule(const std::string& trigger);
  /// The state and its ancestors, innermost first.
  std::vector<std::string> Lineage(std::string state) const;

  std::string _state;
  std::map<std::string, StateConfiguration> _states;
  std::vector<TransitionAction> _transitionActions;
  std::deque<std::string> _queue;
  bool _firing = false;
};

}  // namespace vorlix
