// Routines: coroutines that the frame loop resumes.
//
//   Routine Dealer::Deal(std::vector<Card> cards) {  // by value: it suspends
//     for (const Card& card : cards) {
//       co_await Fly(card);
//       co_await WaitForSeconds(0.1s);
//     }
//   }
//   _dealing = _routines.Start(Deal(cards));
//
// Write them as functions, never as lambdas that capture: the captures would die before the routine does.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <variant>

#include "platform/runtime/Subscription.h"
#include "platform/runtime/Time.h"

namespace vorlix {

class FrameLoop;

/// A started routine with the nest of routines that it is waiting for.
struct RoutineRun;

/// Does nothing until a host starts it or another routine awaits it. An awaited routine's exception reaches its caller.
class [[nodiscard]] Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }

    RoutineRun* run = nullptr;
    Handle caller;
    std::exception_ptr exception;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Routine();

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Handle caller) const noexcept;
  void await_resume() const;

private:
  friend RoutineRun;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// Something a routine can wait for; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle waiting);
  void await_resume() const noexcept {}

  Kind kind = Kind::NextFrame;
  Seconds time{};
  std::function<bool()> condition;
};

Wait NextFrame();
Wait WaitForEndOfFrame();
Wait WaitForSeconds(Seconds gameTime);
Wait WaitForSecondsRealtime(Seconds realTime);
/// Asks at once, and then once per frame.
Wait WaitUntil(std::function<bool()> condition);

/// A result that arrives later. Copies share it; the first outcome counts.
///
///   Pending<Session> session;
///   client.Authenticate(id, session.Resolver());
///   Use(co_await session);
template <class T = std::monostate>
class Pending {
public:
  bool IsDone() const { return _outcome->value || _outcome->error; }

  void Resolve(T value = {}) const {
    if (!IsDone()) _outcome->value = std::move(value);
  }

  /// The error is thrown into the routine that awaits the result.
  void Reject(std::exception_ptr error) const {
    if (!IsDone()) _outcome->error = std::move(error);
  }

  /// A callback that resolves this; safe to call after the routine has gone.
  auto Resolver() const {
    return [self = *this]<class... Value>(Value&&... value) { self.Resolve(std::forward<Value>(value)...); };
  }

  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle waiting) const {
    return WaitUntil([this] { return IsDone(); }).await_suspend(waiting);
  }
  T await_resume() const {
    if (_outcome->error) std::rethrow_exception(_outcome->error);
    return *_outcome->value;
  }

private:
  struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
  };
  std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
  RoutineHandle() = default;

  bool IsRunning() const;
  /// Ends the routine with its whole nest. A routine that stops itself runs on to its next wait.
  void Stop() const;

private:
  friend class RoutineHost;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  std::weak_ptr<RoutineRun> _run;
};

/// Runs routines, which die with it. Declare it after the members that its routines use.
class RoutineHost {
public:
  explicit RoutineHost(FrameLoop& loop) : _loop(loop) {}
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;
  ~RoutineHost() { StopAll(); }

  /// Runs the routine's first step at once. An exception ends the routine alone, and is logged.
  RoutineHandle Start(Routine routine);
  void StopAll();

private:
  FrameLoop& _loop;
  std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace vorlix
