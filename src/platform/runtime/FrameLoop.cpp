/*
 * Advances time once per step, then runs the first phase, the posted callbacks, the due timers and
 * the remaining phases, in that order. Callbacks run isolated, so one that throws does not end the
 * frame. Timers wait in a queue sorted by due time, and a shared record links each one to its
 * subscription.
 */
#include "platform/runtime/FrameLoop.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/Console.h"

namespace vorlix {

struct FrameLoop::Timer {
  Action callback;
  std::optional<Seconds> period;
  std::optional<TimerQueue::iterator> place;  // absent while it is being fired
  bool cancelled = false;
};

FrameLoop::FrameLoop(IClock& clock) : _clock(clock), _lastRealTime(clock.RealTime()) {}

void FrameLoop::Step() {
  const Seconds now = _clock.RealTime();
  _unscaledDeltaTime = now - std::exchange(_lastRealTime, now);
  // The cap comes before the scale, so at a time scale of 2 a step can reach twice MaxDeltaTime.
  _deltaTime = std::min(_unscaledDeltaTime, MaxDeltaTime) * _timeScale;
  _gameTime += _deltaTime;
  ++_frameCount;

  _stepping = true;
  _phases.front().Raise();
  RunPosted();
  RunDueTimers();
  for (std::size_t phase = 1; phase < _phases.size(); ++phase) _phases[phase].Raise();
  _stepping = false;
}

Subscription FrameLoop::On(Phase phase, Action callback) {
  return _phases[static_cast<std::size_t>(phase)].Subscribe(
      [callback = std::move(callback)] { RunIsolated(callback); });
}

void FrameLoop::Post(Action callback) {
  const std::lock_guard lock(_postedMutex);
  _posted.push_back(std::move(callback));
  // _woken stays true until RunPosted takes the batch, so a burst of posts wakes the loop once.
  // The wake callback runs with the mutex held.
  if (_wake && !_stepping && !std::exchange(_woken, true)) _wake();
}

void FrameLoop::SetWake(Action wake) {
  const std::lock_guard lock(_postedMutex);
  _wake = std::move(wake);
}

Subscription FrameLoop::After(Seconds delay, Action callback) {
  return AddTimer(delay, std::make_shared<Timer>(Timer{.callback = std::move(callback)}));
}

Subscription FrameLoop::Every(Seconds period, Action callback) {
  return AddTimer(period, std::make_shared<Timer>(Timer{.callback = std::move(callback), .period = period}));
}

Subscription FrameLoop::AddTimer(Seconds delay, std::shared_ptr<Timer> timer) {
  // Due times are in real time, so neither the time scale nor the cap affects timers. A negative
  // delay counts as zero.
  timer->place = _timers->emplace(_clock.RealTime() + std::max(Seconds{0}, delay), timer);
  return Subscription([weakQueue = std::weak_ptr(_timers), weakTimer = std::weak_ptr(timer)] {
    const auto queue = weakQueue.lock();
    const auto cancelled = weakTimer.lock();
    if (!queue || !cancelled) return;
    // The flag stops a timer that already sits in the due list, where it has no place in the queue
    // to erase.
    cancelled->cancelled = true;
    if (cancelled->place) queue->erase(*cancelled->place);
  });
}

void FrameLoop::RunPosted() {
  std::vector<Action> posted;
  {
    const std::lock_guard lock(_postedMutex);
    // Swapped out so that callbacks run without the lock; what they post waits for the next step.
    posted.swap(_posted);
    _woken = false;
  }
  for (const Action& callback : posted) RunIsolated(callback);
}

void FrameLoop::RunDueTimers() {
  // Taken out first, so that a timer set by a callback waits for the next frame even when it is already due.
  std::vector<std::pair<Seconds, std::shared_ptr<Timer>>> due;
  const auto end = _timers->upper_bound(_lastRealTime + 1ns);
  for (auto entry = _timers->begin(); entry != end; entry = _timers->erase(entry)) {
    entry->second->place.reset();
    due.emplace_back(entry->first, std::move(entry->second));
  }
  for (const auto& [dueTime, timer] : due) {
    if (timer->cancelled) continue;
    if (const auto period = timer->period) {
      // Keeps the rhythm unless a whole period was missed. With a period of 1 s due at 10, running
      // at 10.3 gives 11, but running at 12.5 gives 13.5, and the missed calls are dropped.
      const Seconds next = dueTime + *period > _lastRealTime ? dueTime + *period : _lastRealTime + *period;
      // Queued again before the call, so that the callback can cancel its own timer.
      timer->place = _timers->emplace(next, timer);
    }
    RunIsolated(timer->callback);
  }
}

}  // namespace vorlix
