/*
 * Drives coroutines from the frame loop. Each started routine gets a run, which owns the outermost
 * coroutine and keeps in `leaf` the innermost one, where the next step resumes. Awaiting a routine
 * moves `leaf` down and its end moves it back up, while a Wait records in the run what must happen
 * before Resume is called again. Stopping during a step only sets a flag, and the frames are
 * destroyed once control is back in the run.
 */
#include "platform/runtime/Routine.h"

#include "platform/runtime/Console.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {

struct RoutineRun : std::enable_shared_from_this<RoutineRun> {
  RoutineRun(FrameLoop& frameLoop, Routine routine) : loop(frameLoop), root(std::move(routine)), leaf(root->_handle) {
    leaf.promise().run = this;
    poll = loop.On(Phase::Routines, [this] { Poll(); });
  }

  void Poll() {
    // A wait is first checked in the frame after it began; an end-of-frame wait has its own
    // subscription instead.
    if (wait.kind == Wait::Kind::EndOfFrame || loop.FrameCount() == suspendedFrame) return;
    const auto self = shared_from_this();
    bool over = false;
    stepping = true;
    try {
      over = WaitIsOver();
    } catch (...) {
      Console::LogException(std::current_exception());
      stopped = true;
    }
    stepping = false;
    if (stopped) return Stop();
    if (over) Resume();
  }

  bool WaitIsOver() const {
    if (wait.kind == Wait::Kind::Condition) return wait.condition();
    // The nanosecond absorbs rounding in summed frame times: ten steps of 0.1 add up to
    // 0.9999999999999999, which must still meet a deadline of 1.
    return wait.kind == Wait::Kind::NextFrame || Now(wait.kind) + 1ns >= deadline;
  }

  Seconds Now(Wait::Kind kind) const {
    return kind == Wait::Kind::GameTime ? loop.GameTime() : loop.Clock().RealTime();
  }

  void Suspend(Wait next) {
    wait = std::move(next);
    deadline = Now(wait.kind) + wait.time;
    suspendedFrame = loop.FrameCount();
    if (wait.kind == Wait::Kind::EndOfFrame) endOfFrame = loop.On(Phase::EndOfFrame, [this] { Resume(); });
  }

  void Resume() {
    const auto self = shared_from_this();  // the step may destroy the host
    endOfFrame.Cancel();
    stepping = true;
    leaf.resume();
    stepping = false;
    if (const auto& exception = root->_handle.promise().exception) Console::LogException(exception);
    if (stopped || root->_handle.done()) Stop();
  }

  void Stop() {
    stopped = true;
    poll.Cancel();
    endOfFrame.Cancel();
    // A coroutine must not be destroyed while it runs, so during a step only the flag is set, and
    // Poll or Resume calls Stop again afterwards.
    if (stepping || !root) return;
    wait = {};
    const Routine frames = std::move(*root);  // their locals may call Stop again as they die
    root.reset();
  }

  FrameLoop& loop;
  std::optional<Routine> root;
  Routine::Handle leaf;
  Wait wait;
  Seconds deadline{};
  std::uint64_t suspendedFrame = 0;
  bool stepping = false;
  bool stopped = false;
  Subscription poll;
  Subscription endOfFrame;
};

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

// Transfers straight into the awaited routine, within the same step. In a stopped run the no-op
// handle returns control to Resume instead.
std::coroutine_handle<> Routine::await_suspend(Handle caller) const noexcept {
  RoutineRun* const run = caller.promise().run;
  if (run->stopped) return std::noop_coroutine();
  _handle.promise().run = run;
  _handle.promise().caller = caller;
  return run->leaf = _handle;
}

void Routine::await_resume() const {
  if (_handle.promise().exception) std::rethrow_exception(_handle.promise().exception);
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  const promise_type& promise = finished.promise();
  if (!promise.caller || promise.run->stopped) return std::noop_coroutine();
  return promise.run->leaf = promise.caller;
}

bool Wait::await_suspend(Routine::Handle waiting) {
  RoutineRun& run = *waiting.promise().run;
  // Stays suspended without recording a wait, so that Resume regains control and destroys the
  // frames.
  if (run.stopped) return true;
  if (kind == Kind::Condition && condition()) return false;
  run.Suspend(*this);
  return true;
}

Wait NextFrame() {
  return {};
}

Wait WaitForEndOfFrame() {
  return {.kind = Wait::Kind::EndOfFrame};
}

Wait WaitForSeconds(Seconds gameTime) {
  return {.kind = Wait::Kind::GameTime, .time = gameTime};
}

Wait WaitForSecondsRealtime(Seconds realTime) {
  return {.kind = Wait::Kind::RealTime, .time = realTime};
}

Wait WaitUntil(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && !run->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->Stop();
}

RoutineHandle RoutineHost::Start(Routine routine) {
  std::erase_if(_runs, [](const auto& run) { return run->stopped; });
  // A copy of the pointer, because the first step may start more routines and move the list's
  // storage, or destroy the host.
  const auto run = _runs.emplace_back(std::make_shared<RoutineRun>(_loop, std::move(routine)));
  run->Resume();
  return RoutineHandle(run);
}

void RoutineHost::StopAll() {
  // Empties the member before stopping anything, since locals that die may start or stop routines
  // on this host.
  for (const auto& run : std::exchange(_runs, {})) run->Stop();
}

}  // namespace vorlix
