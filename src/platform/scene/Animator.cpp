/*
 * Plays a state machine whose states and transitions are declared as parts. On completion it
 * gathers them and adds derived transitions; then a step per frame advances the current state,
 * emits the events passed and takes the first transition that holds. Time is counted in rounds of
 * the state, so 1 is the end of the first. Play leaves a request that the next step serves before
 * anything else.
 */
#include "platform/scene/Animator.h"

#include <QQmlInfo>
#include <cmath>

#include "platform/runtime/Console.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {
namespace {

Routine UntilRaised(Event<>& event) {
  const Pending<> raised;
  // The hook lives in the coroutine, so stopping the wait also unsubscribes it. A raise before
  // this point is not seen.
  const Subscription hook = event.Subscribe(raised.Resolver());
  co_await raised;
}

}  // namespace

void Animator::SetFloat(std::string_view name, double value) {
  QVariantMap changed = parameters;
  changed[ToQt(name)] = value;
  parameters = std::move(changed);
}

void Animator::Play(std::string_view stateName, double normalizedTime) {
  AnimatorState* const destination = StateNamed(ToQt(stateName));
  if (!destination) throw std::out_of_range("The animator has no state named " + std::string(stateName));
  _requested = {destination, normalizedTime};
}

AnimatorState* Animator::FindTagged(std::string_view tag) const {
  const auto found = std::ranges::find(_states, ToQt(tag), &AnimatorState::tag);
  return found == _states.end() ? nullptr : *found;
}

Routine Animator::Entered(std::string tag) {
  // Without such a state the routine ends at once instead of waiting forever.
  if (AnimatorState* const tagged = FindTagged(tag)) co_await UntilRaised(tagged->Entered);
}

Routine Animator::Exited(std::string tag) {
  if (AnimatorState* const tagged = FindTagged(tag)) co_await UntilRaised(tagged->Exited);
}

void Animator::componentComplete() {
  Component::componentComplete();
  for (QObject* const part : parts) {
    if (auto* const declared = qobject_cast<AnimatorState*>(part)) _states.push_back(declared);
    if (auto* const declared = qobject_cast<AnimatorTransition*>(part)) _transitions.push_back(declared);
  }
  // The states must all be gathered by now, because this follows `next` by name. List order is
  // priority: declared transitions first, then these, then those by time.
  for (const AnimatorState* const declared : _states) AddWayInto(*declared);
  // Leaving by time comes last, so that a change of parameter need not wait for it.
  for (const AnimatorState* const declared : _states) {
    if (declared->next.isEmpty()) continue;
    AnimatorTransition& onwards = AddTransition(declared->next);
    onwards.from = declared->name;
    onwards.exitTime = 1;
  }

  // Step dereferences the target without a check, so a transition to an unknown state must go. An
  // empty `from` means any state.
  std::erase_if(_transitions, [this](const AnimatorTransition* transition) {
    const bool sound = StateNamed(transition->to) && (transition->from.isEmpty() || StateNamed(transition->from));
    if (!sound)
      qmlWarning(this) << "A transition names an unknown state: " << transition->from << " > " << transition->to;
    return !sound;
  });
  if (!_states.empty()) state = _states.front()->name;
}

void Animator::OnEnable() {
  // Step takes the first state of the list, so it must not run on an empty one.
  if (!_states.empty()) _frames = Loop().On(Phase::Animators, [this] { Step(); });
}

AnimatorState* Animator::StateNamed(const QString& name) const {
  const auto found = std::ranges::find(_states, name, &AnimatorState::name);
  return found == _states.end() ? nullptr : *found;
}

AnimatorTransition& Animator::AddTransition(const QString& to) {
  auto* const transition = new AnimatorTransition;
  transition->setParent(this);
  transition->to = to;
  _transitions.push_back(transition);
  return *transition;
}

void Animator::AddWayInto(const AnimatorState& source) {
  if (source.when.isEmpty() && source.trigger.isEmpty()) return;
  AnimatorTransition& inwards = AddTransition(source.name);
  inwards.when = source.when;
  inwards.trigger = source.trigger;
  // For A > B > C, the way into A is closed while B or C plays, or a condition that still holds
  // would restart A. A name met twice ends the walk, so circles of `next` end too.
  for (const AnimatorState* later = StateNamed(source.next);
       source.trigger.isEmpty() && later && !inwards.except.contains(later->name); later = StateNamed(later->next)) {
    inwards.except.push_back(later->name);
  }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
  if (transition.from.isEmpty()) {
    // Without this, a condition that stays true would restart its state frame after frame. A
    // trigger may restart it, as it is spent on use.
    if (transition.to == _current->name && transition.trigger.isEmpty()) return false;
    if (transition.except.contains(_current->name)) return false;
  } else if (transition.from != _current->name) {
    return false;
  }

  const auto all = [this](const QVariantMap& conditions, auto compare) {
    for (auto condition = conditions.begin(); condition != conditions.end(); ++condition) {
      // A parameter that was never set reads as 0, so it meets a `when` of 0.
      if (!compare(parameters->value(condition.key()).toDouble(), condition->toDouble())) return false;
    }
    return true;
  };
  // Ten steps of 0.1 add up to just under 1 in a double, and the margin lets that count as 1.
  return _time + 1e-9 >= transition.exitTime &&
         (transition.trigger.isEmpty() || _triggers.contains(transition.trigger)) &&
         all(transition.when, std::equal_to{}) && all(transition.above, std::greater{}) &&
         all(transition.below, std::less{});
}

void Animator::Step() {
  // Cleared before Enter, so that a Play called by one of its handlers stays for the next step.
  if (const auto requested = std::exchange(_requested, std::nullopt))
    return Enter(*requested->first, requested->second);
  if (_current) {
    Advance(Loop().DeltaTime().count() * speed);
  } else {
    Enter(*_states.front(), 0);
  }
  for (const AnimatorTransition* const transition : _transitions) {
    if (!Holds(*transition)) continue;
    // Spends this trigger alone; others stay set for later steps.
    _triggers.remove(transition->trigger);
    return Enter(*StateNamed(transition->to), 0);
  }
}

void Animator::Advance(double seconds) {
  const double before = _time;
  const bool isFirst = std::exchange(_justEntered, false);
  // At rest, a loop ends its round and holds where a round begins.
  const bool holds = _current->loop && resting;
  if (_current->duration > 0 && !(holds && _time == std::floor(_time))) _time += seconds / _current->duration;
  // Resting at 2.9, a step of 0.2 stops at 3 instead of 3.1, and the check above keeps it there.
  if (holds && std::floor(_time) > std::floor(before)) _time = std::floor(_time);
  ShowProgress();

  for (AnimatorEvent* const event : std::as_const(_current->events)) {
    // In a loop this is the latest occurrence: for an event at 0.25 it is 2.25 at time 3.1 and
    // 3.25 at time 3.3. A step across several rounds thus reports the event once.
    const double moment = event->at + (_current->loop ? std::floor(_time - event->at) : 0);
    // An event exactly at the starting time is not ahead of it, so the first advance lets it in. A
    // state without duration stands at 1 from the start and reports its events then.
    const bool isAhead = moment > before || (isFirst && (moment == before || _current->duration <= 0));
    if (isAhead && moment >= 0 && moment <= _time) Q_EMIT event->reached();
  }
  _current->Updated.Raise(_time);
}

void Animator::Enter(AnimatorState& destination, double normalizedTime) {
  if (AnimatorState* const left = _current) {
    // Handlers of leaving still find the old `state` and `progress`; those of entering find the
    // new ones.
    Q_EMIT left->exited();
    RunIsolated([&] { left->Exited.Raise(); });
  }
  _current = &destination;
  _time = destination.duration > 0 ? normalizedTime : 1;
  _justEntered = true;
  ShowProgress();
  state = destination.name;
  Q_EMIT destination.entered();
  RunIsolated([&] { destination.Entered.Raise(); });
  StateEntered.Raise(destination);
}

void Animator::ShowProgress() {
  // A loop at 2.25 shows 0.25; a state that does not loop runs on past 1 in time but shows 1.
  progress = _current->loop && _current->duration > 0 ? _time - std::floor(_time) : std::clamp(_time, 0.0, 1.0);
}

}  // namespace vorlix
