// Moves a value from a start to an end over a duration. Its owner drives it by calling `Update`.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "ostrel/tween/Ease.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/TypeName.h"

namespace vorlix {

template <class T>
using LerpFunc = std::function<T(T start, T end, float percent)>;

/// Runs once, from its construction. A subscriber of either event may destroy it.
template <class T>
class Tween {
public:
  Tween(T start, T end, Seconds duration, LerpFunc<T> lerpFunc, EaseFunc easeFunc = {})
      : _start(start),
        _end(std::move(end)),
        _value(std::move(start)),
        _duration(duration),
        _lerpFunc(std::move(lerpFunc)),
        _easeFunc(easeFunc ? std::move(easeFunc) : Ease::Linear) {}

  Event<T> ValueUpdated;
  /// Carries the time left over beyond the duration, for a tween that follows on.
  Event<Seconds> Completed;

  const T& Value() const { return _value; }
  bool Running() const { return _running; }
  /// Stops without completing.
  void Stop() { _running = false; }

  void Update(Seconds deltaTime) {
    if (!_running) return;
    const Seconds spare = _elapsed + deltaTime - _duration;
    const bool reachedEnd = spare >= 0s;
    _elapsed = reachedEnd ? _duration : _elapsed + deltaTime;
    _value = _lerpFunc(_start, _end, _easeFunc(reachedEnd ? 1 : static_cast<float>(_elapsed / _duration)));
    if (!reachedEnd) return ValueUpdated.Raise(_value);

    const auto complete = _lifetime.Guard([this, spare] {
      Stop();
      Completed.Raise(spare);
    });
    ValueUpdated.Raise(_value);
    complete();
  }

  std::string ToString() const {
    return fmt::format("EaseFunc.{}.\nLerpFunc.{}.\nTween {} -> {} in {}s. _elapsed {}s",
                       TypeName(_easeFunc.target_type()), TypeName(_lerpFunc.target_type()), _start, _end,
                       _duration.count(), std::round(_elapsed.count() * 100) / 100);
  }

private:
  T _start;
  T _end;
  T _value;
  Seconds _duration;
  Seconds _elapsed{};
  LerpFunc<T> _lerpFunc;
  EaseFunc _easeFunc;
  bool _running = true;
  Lifetime _lifetime;
};

/// Stays between its start and its end, even when the ease overshoots.
class FloatTween : public Tween<float> {
public:
  FloatTween(float start, float end, Seconds duration, EaseFunc easeFunc = {})
      : Tween(start, end, duration, LerpClamped, std::move(easeFunc)) {}

private:
  static float LerpClamped(float start, float end, float percent) {
    return std::lerp(start, end, std::clamp(percent, 0.0f, 1.0f));
  }
};

/// Its value is the elapsed time in seconds.
class TimerTween : public FloatTween {
public:
  explicit TimerTween(Seconds duration) : FloatTween(0, static_cast<float>(duration.count()), duration) {}
};

}  // namespace vorlix
