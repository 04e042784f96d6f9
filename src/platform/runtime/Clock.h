// The only source of time and dates: the system's in the game, one stepped by hand in tests.
#pragma once

#include <string>

#include "platform/runtime/Time.h"

namespace vorlix {

class IClock {
public:
  virtual ~IClock() = default;

  /// Time since start-up. It never jumps, whatever happens to the date.
  virtual Seconds RealTime() const = 0;
  virtual UtcTime UtcNow() const = 0;
  virtual std::chrono::seconds UtcOffset() const = 0;
  virtual std::string ZoneName() const = 0;

  LocalTime LocalNow() const { return LocalTime{UtcNow().time_since_epoch() + UtcOffset()}; }
};

class SystemClock final : public IClock {
public:
  Seconds RealTime() const override;
  UtcTime UtcNow() const override;
  std::chrono::seconds UtcOffset() const override;
  std::string ZoneName() const override;

private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Stands still until it is advanced. It starts on Monday, 2 March 2026, at 10:00 UTC.
class SteppedClock final : public IClock {
public:
  Seconds RealTime() const override { return _elapsed; }
  UtcTime UtcNow() const override { return _start + _elapsed; }
  std::chrono::seconds UtcOffset() const override { return _offset; }
  std::string ZoneName() const override { return _zone; }

  void Advance(Seconds time) { _elapsed += std::chrono::round<std::chrono::microseconds>(time); }
  /// Changes the date without letting real time pass, as a player who sets the device's clock does.
  void SetUtcNow(UtcTime now) { _start = now - _elapsed; }
  void SetZone(std::string name, std::chrono::seconds offset);

private:
  std::chrono::microseconds _elapsed{};
  UtcTime _start = std::chrono::sys_days{2026y / 3 / 2} + 10h;
  std::chrono::seconds _offset{};
  std::string _zone = "UTC";
};

}  // namespace vorlix
