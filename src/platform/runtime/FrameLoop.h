// The main loop: one call of Step is one frame.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <mutex>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Event.h"

namespace vorlix {

/// The phases of a frame, in order. Posted callbacks and due timers run between `Input` and `Start`.
enum class Phase { Input, Start, Update, LateUpdate, Routines, Animators, Destruction, EndOfFrame };

/// An exception ends the one callback it came from; the frame goes on.
class FrameLoop {
public:
  /// A longer frame (a stall, a laptop's sleep) counts as this much game time.
  static constexpr Seconds MaxDeltaTime{1.0 / 3};
  static constexpr int DefaultFrameRate = 60;

  explicit FrameLoop(IClock& clock);

  void Step();

  /// Runs the callback once per frame, in that phase.
  Subscription On(Phase phase, Action callback);
  /// Runs the callback in the next frame. The only operation that another thread may call.
  void Post(Action callback);
  /// Called, on the posting thread, when a callback is posted from outside a frame and no wake is outstanding:
  /// whoever steps the loop in real time may then step it at once, so that an answer from the network does not wait
  /// for the next frame's turn. A callback posted during a frame waits for the next frame as before.
  void SetWake(Action wake);
  /// Timers count real time and never fire inside the call that sets them.
  Subscription After(Seconds delay, Action callback);
  /// Fires at most once per frame: periods missed during a stall are dropped.
  Subscription Every(Seconds period, Action callback);

  IClock& Clock() const { return _clock; }
  std::uint64_t FrameCount() const { return _frameCount; }
  Seconds GameTime() const { return _gameTime; }
  Seconds DeltaTime() const { return _deltaTime; }
  Seconds UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  double TimeScale() const { return _timeScale; }
  void SetTimeScale(double scale) { _timeScale = scale; }
  /// The frames per second that whoever steps the loop in real time should aim at.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int rate) { _targetFrameRate = rate > 0 ? rate : DefaultFrameRate; }

private:
  struct Timer;
  using TimerQueue = std::multimap<Seconds, std::shared_ptr<Timer>>;

  Subscription AddTimer(Seconds delay, std::shared_ptr<Timer> timer);
  void RunPosted();
  void RunDueTimers();

  IClock& _clock;
  std::uint64_t _frameCount = 0;
  Seconds _lastRealTime;
  Seconds _gameTime{};
  Seconds _deltaTime{};
  Seconds _unscaledDeltaTime{};
  double _timeScale = 1;
  int _targetFrameRate = DefaultFrameRate;

  std::array<Event<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> _phases;
  std::shared_ptr<TimerQueue> _timers = std::make_shared<TimerQueue>();
  std::mutex _postedMutex;
  std::vector<Action> _posted;
  Action _wake;
  bool _woken = false;  // a wake has been called, and no frame has run the posted callbacks since
  std::atomic<bool> _stepping = false;
};

}  // namespace vorlix
