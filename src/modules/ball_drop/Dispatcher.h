// Runs actions now, at the next frame, or once the frames since they were queued add up to a delay.
#pragma once

#include <deque>

#include "platform/runtime/FrameLoop.h"

namespace vorlix {

class Dispatcher {
public:
  explicit Dispatcher(FrameLoop& loop);

  static void Invoke(const Action& action) { Call(action); }
  void Queue(Action action, Seconds delay = {});

  /// What the frame does: actions queued while it runs wait for the next one.
  void Update(Seconds deltaTime);

private:
  struct DispatcherAction {
    Action action;
    Seconds delay{};
    Seconds accum{};
  };

  FrameLoop& _loop;
  std::deque<DispatcherAction> _queue;
  Subscription _frames;
};

}  // namespace vorlix
