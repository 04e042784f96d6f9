// Dates as the backend counts them: in ticks of 100 ns since the start of year 1, UTC.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Time.h"

namespace vorlix::dorrix {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A date from year 1 to 9999, by default the earliest. In JSON it is its tick count.
class DateTime {
public:
  DateTime() = default;
  /// A time outside the range becomes its nearer end.
  DateTime(UtcTime time);

  /// Nothing when the count is out of range.
  static std::optional<DateTime> FromTicks(std::int64_t ticks);
  /// Reads ISO 8601: a day, perhaps with a time and a zone. Without a zone it is the machine's local time.
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t Ticks() const { return _sinceYearOne.count(); }
  UtcTime Utc() const;
  /// As in "2019-12-31T23:59:59.0000000Z".
  std::string ToIsoString() const;

  auto operator<=>(const DateTime&) const = default;

private:
  TimeSpan _sinceYearOne{};
};

/// A date that is ISO 8601 text in JSON. A text that does not parse reads as the earliest date.
struct IsoTime : DateTime {
  using DateTime::DateTime;
  IsoTime(DateTime date) : DateTime(date) {}
};

}  // namespace vorlix::dorrix
