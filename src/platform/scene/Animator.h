// A state machine for animations, on the frame clock. It is declared in QML beside the items that bind to it:
//
//   Animator {
//       id: hand
//       AnimatorState { name: "Hidden"; when: ({ State: 0 }); tag: "Hidden" }
//       AnimatorState { name: "Dealing"; when: ({ State: 1 }); duration: 0.4; next: "Playing"
//           AnimatorEvent { at: 0.5; onReached: view.PlayDealSound() }
//       }
//       AnimatorState { name: "Playing"; tag: "Playing" }
//       AnimatorTransition { from: "Playing"; to: "Dealing"; trigger: "Again" }
//   }
//   Card { y: hand.state === "Dealing" ? 100 * (1 - hand.progress) : 0 }
#pragma once

#include <QSet>
#include <QVariantMap>

#include "platform/scene/Component.h"

namespace vorlix {

/// A moment of a state's animation.
class AnimatorEvent : public QObject {
  Q_OBJECT
  /// In normalised time, from 0 to 1.
  WIRED(double, at)

public:
  Q_SIGNAL void reached();
};

class AnimatorState : public QObject {
  Q_OBJECT
  Q_CLASSINFO("DefaultProperty", "events")
  WIRED(QString, name)
  TUNED(QString, tag, {})
  /// In seconds. A state of no duration is over as soon as it is entered.
  TUNED(double, duration, 0)
  TUNED(bool, loop, false)
  /// Short for a transition to this state from any other, except from those that it leads to through `next`.
  TUNED(QVariantMap, when, {})
  /// Short for a transition to this state from any state, itself included.
  TUNED(QString, trigger, {})
  /// Short for a transition to that state when this one is over.
  TUNED(QString, next, {})
  WIRED_LIST(vorlix::AnimatorEvent, events)

public:
  /// QML hears the first two as `entered` and `exited`.
  Event<> Entered;
  Event<> Exited;
  /// Once per frame, with the normalised time: 1 when the animation has played through once.
  Event<double> Updated;

  Q_SIGNAL void entered();
  Q_SIGNAL void exited();
};

/// Taken when all of its conditions hold. The first one declared wins, and the states' shorthands come last.
class AnimatorTransition : public QObject {
  Q_OBJECT
  /// Empty for any state but `to` and those in `except`.
  TUNED(QString, from, {})
  TUNED(QStringList, except, {})
  WIRED(QString, to)
  /// Parameters and the values that they must equal, exceed, or stay below.
  TUNED(QVariantMap, when, {})
  TUNED(QVariantMap, above, {})
  TUNED(QVariantMap, below, {})
  TUNED(QString, trigger, {})
  /// The normalised time that the state being left must have reached.
  TUNED(double, exitTime, 0)
};

/// It starts in its first state and rests while it is inactive. Parameters read back at once, but a transition is only
/// taken in the animators' phase of a frame, one per frame: a caller can set a parameter and then hook a state.
class Animator : public Component {
  Q_OBJECT
  Q_CLASSINFO("DefaultProperty", "parts")
  WIRED_LIST(QObject, parts)
  SHOWN(QString, state, {})
  /// How far the state's animation is, from 0 to 1.
  SHOWN(double, progress, 0)
  /// The parameters that have been set; any other is 0.
  SHOWN(QVariantMap, parameters, {})
  TUNED(double, speed, 1)
  /// While true, a looping state plays to the end of its round and holds there, as at its start; QML binds it to
  /// `Motion.resting` where a loop only decorates. Other states play on.
  TUNED(bool, resting, false)

public:
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, value); }
  void SetFloat(std::string_view name, double value);
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { _triggers.insert(ToQt(name)); }
  void ResetTrigger(std::string_view name) { _triggers.remove(ToQt(name)); }

  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  double GetFloat(std::string_view name) const { return parameters->value(ToQt(name)).toDouble(); }

  /// Enters that state in the next step, whatever the transitions say.
  void Play(std::string_view stateName, double normalizedTime = 0);

  const std::vector<AnimatorState*>& States() const { return _states; }
  AnimatorState* FindTagged(std::string_view tag) const;
  /// Null before the first step.
  AnimatorState* CurrentState() const { return _current; }
  double NormalizedTime() const { return _time; }

  /// Wait for the next entry into, or exit from, the first state with that tag; not at all when none has it.
  Routine Entered(std::string tag);
  Routine Exited(std::string tag);

  /// Raised after the state's own `Entered`.
  Event<AnimatorState&> StateEntered;

protected:
  void componentComplete() override;
  void OnEnable() override;
  void OnDisable() override { _frames.Cancel(); }

private:
  AnimatorState* StateNamed(const QString& name) const;
  AnimatorTransition& AddTransition(const QString& to);
  void AddWayInto(const AnimatorState& source);
  bool Holds(const AnimatorTransition& transition) const;
  void Step();
  void Advance(double seconds);
  void Enter(AnimatorState& destination, double normalizedTime);
  void ShowProgress();

  std::vector<AnimatorState*> _states;
  std::vector<const AnimatorTransition*> _transitions;
  QSet<QString> _triggers;
  AnimatorState* _current = nullptr;
  double _time = 0;
  bool _justEntered = false;
  std::optional<std::pair<AnimatorState*, double>> _requested;
  Subscription _frames;
};

}  // namespace vorlix
