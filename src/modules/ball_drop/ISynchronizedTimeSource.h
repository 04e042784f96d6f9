// The machine's clock, which the recorded tracks and the moving parts all follow.
#pragma once

namespace vorlix {

class ISynchronizedTimeSource {
public:
  virtual ~ISynchronizedTimeSource() = default;
  virtual float time() const = 0;
};

/// A clock that can be paused and set, over a running time such as the game's.
class MachineClock final : public ISynchronizedTimeSource {
public:
  explicit MachineClock(const float* engineTime) : _engineTime(engineTime) {}

  float time() const override { return _running ? _base + *_engineTime : _base; }
  void SetTime(float value) { _base = _running ? value - *_engineTime : value; }
  void Pause() {
    if (_running) _base += *_engineTime, _running = false;
  }
  void Resume() {
    if (!_running) _base -= *_engineTime, _running = true;
  }
  bool IsRunning() const { return _running; }

private:
  const float* _engineTime;
  float _base = 0;
  bool _running = false;
};

}  // namespace vorlix
