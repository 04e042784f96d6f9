// Durations and points in time, as the whole game spells them.
#pragma once

#include <chrono>
#include <cstdint>

namespace vorlix {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// Rounds down, but not for the error of a double: 0.3 s - 0.1 s is 200 ms.
constexpr std::int64_t WholeMilliseconds(Seconds time) {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::round<std::chrono::microseconds>(time)).count();
}

constexpr std::int64_t ToUnixMilliseconds(UtcTime time) {
  return std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
}

constexpr std::int64_t ToUnixSeconds(UtcTime time) {
  return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

constexpr UtcTime FromUnixMilliseconds(std::int64_t milliseconds) {
  return UtcTime{std::chrono::milliseconds{milliseconds}};
}

}  // namespace vorlix
