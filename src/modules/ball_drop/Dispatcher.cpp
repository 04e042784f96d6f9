/*
 * Runs queued actions from the frame loop's update once their delay has added up.
 */
#include "modules/ball_drop/Dispatcher.h"

namespace vorlix {

Dispatcher::Dispatcher(FrameLoop& loop) : _loop(loop) {
  _frames = _loop.On(Phase::Update, [this] { Update(_loop.DeltaTime()); });
}

void Dispatcher::Queue(Action action, Seconds delay) {
  _queue.push_back({std::move(action), delay, {}});
}

void Dispatcher::Update(Seconds deltaTime) {
  std::deque<DispatcherAction> due = std::exchange(_queue, {});
  for (DispatcherAction& entry : due) {
    if (!entry.action) continue;
    // With a delay of 0.5 and frames of 0.2, the action runs in the third frame, as 0.4 + 0.2
    // reaches the delay.
    if (entry.delay <= entry.accum + deltaTime) {
      entry.action();
    } else {
      entry.accum += deltaTime;
      _queue.push_back(std::move(entry));
    }
  }
}

}  // namespace vorlix
