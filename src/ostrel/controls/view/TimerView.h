// The game's countdown. It draws nothing itself; the view around it binds to it:
//
//   TimerView { id: countdown; timeFormatHours: "h'h 'mm'm'" }
//   Label { text: countdown.text }
#pragma once

#include "platform/runtime/Time.h"
#include "platform/scene/Component.h"

namespace vorlix {

/// Ticks once a second on real time, also while it is hidden. It can be used from its view's `OnEnable` on.
class TimerView : public Component {
  Q_OBJECT
  /// Patterns of `FormatTimeSpan`: below an hour, from an hour up, and from a day up.
  TUNED(QString, timeFormat, "mm\\:ss")
  TUNED(QString, timeFormatHours, "%h")
  TUNED(QString, timeFormatDays, "%d")
  SHOWN(QString, text, {})
  /// The share of the time that is left, from 1 to 0, for a radial image.
  SHOWN(double, fillAmount, 0)

public:
  /// Raised once per run, at zero; inside `UpdateValues` when the end has already passed.
  Event<> CountDownEnded;

  /// The three times are on one scale, such as the server's clock. A running countdown shows them at its next tick.
  void UpdateValues(std::int64_t startMs, std::int64_t endMs, std::int64_t currentMs);
  void StartCountdown();
  /// Empties the image and shows the message, without raising `CountDownEnded`.
  void Stop(std::string_view message);
  void Dispose() { Stop(""); }
  /// Holds what is left, as it shows, until `Resume` counts on from there; for a countdown that nobody can see.
  void Pause();
  void Resume();

  /// As of the last tick.
  std::int64_t MsLeft() const { return _msLeft; }
  bool IsRunning() const { return static_cast<bool>(_interval); }

protected:
  void OnDestroy() override { _interval.Cancel(); }

private:
  std::int64_t LocalMs() const;
  void Tick();
  void Show(std::chrono::milliseconds left);

  std::int64_t _startMs = 0;
  std::int64_t _endMs = 0;
  std::int64_t _lastUpdateMs = 0;
  std::int64_t _lastUpdateMsLocal = 0;
  std::int64_t _firstTickMsLocal = 0;
  std::int64_t _msLeft = 0;
  bool _paused = false;
  Subscription _interval;
};

}  // namespace vorlix
