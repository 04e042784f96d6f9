// One-shot callbacks on an animator's tagged states:
//
//   animation::SetTrigger(*animator, "Close", "Closed", _lifetime.Guard([this] { Hide(); }));
//
// A callback runs at the next entry into, or exit from, the first state with the tag. When no state has the tag it
// runs at once, so that nobody waits for a state that does not exist. Any callback may be absent.
#pragma once

#include <string_view>

#include "platform/runtime/Callback.h"

namespace vorlix {

class Animator;

namespace animation {

void OnStateEnter(Animator& animator, std::string_view tag, Action onEnter);
void OnStateExit(Animator& animator, std::string_view tag, Action onExit);
void OnState(Animator& animator, std::string_view tag, Action onEnter, Action onExit);

/// Each sets the parameter and then hooks the state.
void SetBool(Animator& animator, std::string_view param, bool value, std::string_view tag, Action onEnter,
             Action onExit = {});
void SetFloat(Animator& animator, std::string_view param, double value, std::string_view tag, Action onEnter,
              Action onExit = {});
void SetInteger(Animator& animator, std::string_view param, int value, std::string_view tag, Action onEnter,
                Action onExit = {});
void SetTrigger(Animator& animator, std::string_view param, std::string_view tag, Action onEnter, Action onExit = {});

}  // namespace animation
}  // namespace vorlix
