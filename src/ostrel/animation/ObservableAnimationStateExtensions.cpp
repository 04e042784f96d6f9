/*
 * Runs a callback once when an animator next enters or leaves a tagged state. The Set functions
 * change a parameter first and then pass their callbacks to OnState, which hooks exit and entry
 * separately. Both hooks end in HookOnce, which subscribes to the state's event or, when the tag
 * is unknown, calls back immediately.
 */
#include "ostrel/animation/ObservableAnimationStateExtensions.h"

#include "platform/runtime/Console.h"
#include "platform/scene/Animator.h"

namespace vorlix::animation {
namespace {

void HookOnce(Animator& animator, std::string_view tag, Event<> AnimatorState::*moment, Action callback) {
  if (!callback) return;
  AnimatorState* const state = animator.FindTagged(tag);
  if (!state) return callback();

  // The handler owns its own subscription, so both go when it has run, or with the state.
  const auto hook = std::make_shared<Subscription>();
  *hook = (state->*moment).Subscribe([hook, callback = std::move(callback)] {
    // Cancelled before the callback runs, so a callback that causes the same event again is not
    // run twice.
    hook->Cancel();
    RunIsolated(callback);
  });
}

}  // namespace

void OnStateEnter(Animator& animator, std::string_view tag, Action onEnter) {
  HookOnce(animator, tag, &AnimatorState::Entered, std::move(onEnter));
}

void OnStateExit(Animator& animator, std::string_view tag, Action onExit) {
  HookOnce(animator, tag, &AnimatorState::Exited, std::move(onExit));
}

// The hooks are independent: if the state is already active, its next exit runs onExit without
// onEnter. With an unknown tag both run at once, onExit first.
void OnState(Animator& animator, std::string_view tag, Action onEnter, Action onExit) {
  OnStateExit(animator, tag, std::move(onExit));
  OnStateEnter(animator, tag, std::move(onEnter));
}

// The value travels as a number: true becomes 1.0 and false 0.0.
void SetBool(Animator& animator, std::string_view param, bool value, std::string_view tag, Action onEnter,
             Action onExit) {
  SetFloat(animator, param, value, tag, std::move(onEnter), std::move(onExit));
}

void SetFloat(Animator& animator, std::string_view param, double value, std::string_view tag, Action onEnter,
              Action onExit) {
  // Set before hooking, so a callback that runs at once already sees the new value.
  animator.SetFloat(param, value);
  OnState(animator, tag, std::move(onEnter), std::move(onExit));
}

void SetInteger(Animator& animator, std::string_view param, int value, std::string_view tag, Action onEnter,
                Action onExit) {
  SetFloat(animator, param, value, tag, std::move(onEnter), std::move(onExit));
}

void SetTrigger(Animator& animator, std::string_view param, std::string_view tag, Action onEnter, Action onExit) {
  animator.SetTrigger(param);
  OnState(animator, tag, std::move(onEnter), std::move(onExit));
}

}  // namespace vorlix::animation
