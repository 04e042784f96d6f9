#include "dorrix/json/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "platform/runtime/Text.h"

namespace vorlix::dorrix {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days YearOne{1y / 1 / 1};
constexpr chrono::sys_days EndOfRange{10000y / 1 / 1};

/// Reads a date's pieces from left to right, and remembers whether any was not what it should be.
class DateScanner {
public:
  explicit DateScanner(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }
  bool Succeeded() const { return _valid && AtEnd(); }

  chrono::sys_days Day() {
    const chrono::year year{Digits(4, 9999)};
    Expect("-/");
    const int month = Digits(2, 12);
    Expect("-/");
    const chrono::year_month_day day = year / month / Digits(2, 31);
    _valid &= day.ok();
    return _valid ? chrono::sys_days{day} : YearOne;
  }

  TimeSpan TimeOfDay() {
    Expect("Tt ");
    TimeSpan time = chrono::hours{Digits(2, 23)};
    Expect(":");
    time += chrono::minutes{Digits(2, 59)};
    if (Accept(":")) time += chrono::seconds{Digits(2, 59)};
    if (Accept(".,")) {
      for (TimeSpan place = 100ms; NextIsDigit(); place /= 10) time += Digits(1, 9) * place;
    }
    return time;
  }

  chrono::minutes ZoneOffset() {
    if (Accept("Zz")) return {};
    const int sign = _rest.starts_with('-') ? -1 : 1;
    Expect("+-");
    const chrono::hours hours{Digits(2, 14)};
    Accept(":");
    return sign * (hours + chrono::minutes{AtEnd() ? 0 : Digits(2, 59)});
  }

private:
  bool NextIsDigit() const { return !AtEnd() && _rest.front() >= '0' && _rest.front() <= '9'; }

  bool Accept(std::string_view anyOf) {
    if (AtEnd() || anyOf.find(_rest.front()) == std::string_view::npos) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void Expect(std::string_view anyOf) { _valid &= Accept(anyOf); }

  int Digits(int count, int max) {
    int number = 0;
    for (; count > 0 && NextIsDigit(); --count, _rest.remove_prefix(1)) number = number * 10 + (_rest.front() - '0');
    _valid &= count == 0 && number <= max;
    return number;
  }

  std::string_view _rest;
  bool _valid = true;
};

/// How far the machine's zone is ahead of UTC when its clocks show this.
chrono::seconds LocalOffsetAt(chrono::sys_seconds wallClock) {
  const std::time_t shown = wallClock.time_since_epoch().count();
  std::tm fields{};
  gmtime_r(&shown, &fields);
  fields.tm_isdst = -1;
  return chrono::seconds{shown - std::mktime(&fields)};
}

}  // namespace

DateTime::DateTime(UtcTime time) : _sinceYearOne(std::clamp<UtcTime>(time, YearOne, EndOfRange - 1us) - YearOne) {}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || TimeSpan{ticks} >= EndOfRange - YearOne) return std::nullopt;
  DateTime date;
  date._sinceYearOne = TimeSpan{ticks};
  return date;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateScanner scanner(text::Trim(text));
  const chrono::sys_days day = scanner.Day();
  const auto shown = day + (scanner.AtEnd() ? TimeSpan{} : scanner.TimeOfDay());
  const chrono::seconds offset =
      scanner.AtEnd() ? LocalOffsetAt(chrono::floor<chrono::seconds>(shown)) : scanner.ZoneOffset();
  if (!scanner.Succeeded()) return std::nullopt;
  return FromTicks((shown - offset - YearOne).count());
}

UtcTime DateTime::Utc() const {
  return chrono::floor<chrono::microseconds>(YearOne + _sinceYearOne);
}

std::string DateTime::ToIsoString() const {
  const auto days = chrono::floor<chrono::days>(_sinceYearOne);
  const chrono::year_month_day day{YearOne + days};
  const chrono::hh_mm_ss time{_sinceYearOne - days};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", int{day.year()}, unsigned{day.month()},
                     unsigned{day.day()}, time.hours().count(), time.minutes().count(), time.seconds().count(),
                     time.subseconds().count());
}

}  // namespace vorlix::dorrix
