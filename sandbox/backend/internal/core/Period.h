// The stretches of time after which missions, leaderboards and offers begin anew.
#pragma once

#include "platform/runtime/Time.h"

namespace vorlix::sandbox::backend {

struct Period {
  UtcTime Start;
  /// The first moment that no longer belongs to it.
  UtcTime End;

  /// From midnight, UTC.
  static Period DayOf(UtcTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    return {day, day + std::chrono::days{1}};
  }

  /// From Monday.
  static Period WeekOf(UtcTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const auto monday = day - (std::chrono::weekday{day} - std::chrono::Monday);
    return {monday, monday + std::chrono::weeks{1}};
  }

  bool Contains(UtcTime time) const { return Start <= time && time < End; }
};

}  // namespace vorlix::sandbox::backend
