/*
 * Takes elapsed time from the steady clock and dates from the system clock, looking the zone up
 * afresh on each call.
 */
#include "platform/runtime/Clock.h"

#include <ctime>

namespace vorlix {
namespace {

std::tm LocalCalendar() {
  const std::time_t now = std::time(nullptr);
  std::tm calendar{};
  localtime_r(&now, &calendar);
  return calendar;
}

}  // namespace

Seconds SystemClock::RealTime() const {
  return std::chrono::steady_clock::now() - _start;
}

UtcTime SystemClock::UtcNow() const {
  return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// Taken for the present moment, so it includes daylight saving while that applies: two hours east
// of UTC gives 7200.
std::chrono::seconds SystemClock::UtcOffset() const {
  return std::chrono::seconds{LocalCalendar().tm_gmtoff};
}

std::string SystemClock::ZoneName() const {
  return LocalCalendar().tm_zone;
}

void SteppedClock::SetZone(std::string name, std::chrono::seconds offset) {
  _zone = std::move(name);
  _offset = offset;
}

}  // namespace vorlix
