/*
 * Counts down by pairing the given current time with the local clock, then taking the local time
 * passed since from what was left. UpdateValues and Resume set that pair and start a tick each
 * second, the first at once. Pause keeps the time left, from which Resume builds a new pair.
 */
#include "ostrel/controls/view/TimerView.h"

#include "ostrel/utils/TimeSpanFormat.h"
#include "platform/runtime/FrameLoop.h"

namespace vorlix {
namespace {

constexpr std::chrono::milliseconds UpdateTime = 1s;

}  // namespace

void TimerView::UpdateValues(std::int64_t startMs, std::int64_t endMs, std::int64_t currentMs) {
  _paused = false;
  _startMs = startMs;
  _endMs = endMs;
  _lastUpdateMs = currentMs;
  _lastUpdateMsLocal = LocalMs();
  StartCountdown();
}

void TimerView::StartCountdown() {
  if (IsRunning()) return;
  _firstTickMsLocal = LocalMs();
  // The interval has to exist before the first tick, which cancels it when no time is left.
  _interval = Loop().Every(UpdateTime, [this] { Tick(); });
  Tick();
}

void TimerView::Pause() {
  if (!IsRunning()) return;
  _interval.Cancel();
  _paused = true;
  const std::int64_t elapsed = LocalMs() - _lastUpdateMsLocal;
  _msLeft = std::max<std::int64_t>(0, _endMs - _lastUpdateMs - elapsed);
}

void TimerView::Resume() {
  if (!std::exchange(_paused, false)) return;
  // Chosen so that the end minus it gives the time left: 8,000 - 5,500 = 2,500.
  _lastUpdateMs = _endMs - _msLeft;
  _lastUpdateMsLocal = LocalMs();
  StartCountdown();
}

void TimerView::Stop(std::string_view message) {
  _paused = false;
  _interval.Cancel();
  fillAmount = 0;
  text = message;
}

std::int64_t TimerView::LocalMs() const {
  return WholeMilliseconds(Loop().Clock().RealTime());
}

void TimerView::Tick() {
  // A tick comes up to a frame late. It counts as on time, or the text would go from 01:30 straight to 01:28.
  const std::int64_t now = LocalMs();
  const std::int64_t due = now - (now - _firstTickMsLocal) % UpdateTime.count();
  // New values can arrive between a tick's due time and the late tick itself, which would make
  // this negative.
  const std::int64_t elapsed = std::max<std::int64_t>(0, due - _lastUpdateMsLocal);

  _msLeft = std::max<std::int64_t>(0, _endMs - _lastUpdateMs - elapsed);
  Show(std::chrono::milliseconds(_msLeft));
  if (_msLeft > 0) return;
  // Cancelled before the event, so that a listener can start the timer again from its callback.
  _interval.Cancel();
  CountDownEnded.Raise();
}

void TimerView::Show(std::chrono::milliseconds left) {
  const auto whole = static_cast<double>(_endMs - _startMs);
  // The time left can exceed the span when the current time lies before the start, so the fill
  // stops at 1. An empty span would divide by zero.
  fillAmount = whole > 0 ? std::min(1.0, static_cast<double>(left.count()) / whole) : 0;
  const QString& pattern = left >= 24h ? timeFormatDays : left >= 1h ? timeFormatHours : timeFormat;
  text = FormatTimeSpan(left, pattern.toStdString());
}

}  // namespace vorlix
