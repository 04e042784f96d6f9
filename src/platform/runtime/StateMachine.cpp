/*
 * Runs a state machine whose states may have parents, from the rules and actions gathered for each
 * state. Fire queues triggers and handles them one at a time. For each, FindRule picks a rule from
 * the current state or the nearest ancestor where one holds, and Process runs the exit actions,
 * changes the state, then runs the transition and entry actions. Both rely on Lineage to walk from
 * a state up to its outermost ancestor.
 */
#include "platform/runtime/StateMachine.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/runtime/ScopeExit.h"

namespace vorlix {

using Configuration = StateMachine::StateConfiguration;

Configuration& Configuration::Permit(std::string trigger, std::string destination) {
  return PermitIf(std::move(trigger), std::move(destination), {});
}

Configuration& Configuration::PermitIf(std::string trigger, std::string destination, std::function<bool()> guard) {
  _rules.push_back({std::move(trigger), std::move(destination), std::move(guard)});
  return *this;
}

Configuration& Configuration::Ignore(std::string trigger) {
  // Having no destination, the rule makes Process return before any action, and it also hides a
  // parent's rule for the same trigger.
  _rules.push_back({.trigger = std::move(trigger)});
  return *this;
}

Configuration& Configuration::SubstateOf(std::string parent) {
  _parent = std::move(parent);
  return *this;
}

Configuration& Configuration::OnEntry(Action action) {
  return OnEntry([action = std::move(action)](const Transition&) { action(); });
}

Configuration& Configuration::OnEntry(TransitionAction action) {
  _entryActions.push_back(std::move(action));
  return *this;
}

Configuration& Configuration::OnExit(Action action) {
  return OnExit([action = std::move(action)](const Transition&) { action(); });
}

Configuration& Configuration::OnExit(TransitionAction action) {
  _exitActions.push_back(std::move(action));
  return *this;
}

void StateMachine::Fire(std::string trigger) {
  _queue.push_back(std::move(trigger));
  if (std::exchange(_firing, true)) return;
  // After an error the rest of the queue is dropped: it was fired with another state in mind.
  const ScopeExit done([this] {
    _firing = false;
    _queue.clear();
  });
  // Popped only after processing, because Process holds a reference to the front; triggers queued
  // meanwhile do not invalidate it.
  for (; !_queue.empty(); _queue.pop_front()) Process(_queue.front());
}

bool StateMachine::IsInState(const std::string& state) const {
  return std::ranges::count(Lineage(_state), state) > 0;
}

void StateMachine::Process(const std::string& trigger) {
  const auto& destination = FindRule(trigger).destination;
  if (!destination) return;

  const Transition transition{_state, *destination, trigger};
  std::vector<std::string> left = Lineage(transition.Source);
  std::vector<std::string> entered = Lineage(transition.Destination);
  // Shared ancestors are neither left nor entered: from A1 to A2, both within A, the lists {A1, A}
  // and {A2, A} shrink to {A1} and {A2}. A move from a state to itself keeps one entry in each, or
  // no exit or entry action would run.
  const std::size_t kept = transition.Source == transition.Destination ? 1 : 0;
  while (left.size() > kept && entered.size() > kept && left.back() == entered.back()) {
    left.pop_back();
    entered.pop_back();
  }
  std::ranges::reverse(entered);

  const auto run = [&](const std::vector<TransitionAction>& actions) {
    for (const TransitionAction& action : actions) action(transition);
  };
  for (const std::string& state : left) run(_states[state]._exitActions);
  // An exit action that throws leaves the machine in its old state; a later action that throws
  // leaves it in the new one.
  _state = transition.Destination;
  run(_transitionActions);
  for (const std::string& state : entered) run(_states[state]._entryActions);
}

const Configuration::Rule& StateMachine::FindRule(const std::string& trigger) {
  for (const std::string& state : Lineage(_state)) {
    const Configuration::Rule* found = nullptr;
    // The search goes on after a match, to detect a second rule that holds. Rules whose guard
    // refuses do not count, so the trigger may still reach the parent.
    for (const Configuration::Rule& rule : _states[state]._rules) {
      if (rule.trigger != trigger || (rule.guard && !rule.guard())) continue;
      if (found) {
        throw InvalidTriggerError(
            fmt::format("Several transitions of state '{}' hold for trigger '{}'", state, trigger));
      }
      found = &rule;
    }
    if (found) return *found;
  }
  throw InvalidTriggerError(fmt::format("State '{}' neither permits nor ignores trigger '{}'", _state, trigger));
}

std::vector<std::string> StateMachine::Lineage(std::string state) const {
  std::vector<std::string> lineage{std::move(state)};
  while (true) {
    const auto found = _states.find(lineage.back());
    if (found == _states.end() || !found->second._parent) return lineage;
    // Without a cycle, a state that has a parent is at most entry number `_states.size()`. If two
    // states name each other, the third entry exceeds that and throws instead of looping forever.
    if (lineage.size() > _states.size()) throw std::logic_error("State '" + lineage.front() + "' is its own ancestor");
    lineage.push_back(*found->second._parent);
  }
}

}  // namespace vorlix
