/*
 * Checks clocks and random sources through what their callers see. The system clock is tested
 * under a time zone set for the whole process, so a guard object must stand for the length of the
 * test and restore the old zone. The stepped clock must keep elapsed time apart from the date, and
 * equal seeds must give equal draws.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <set>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"

namespace vorlix {
namespace {

/// Sets the process's time zone for one test, and puts the old one back.
class TimeZone {
public:
  explicit TimeZone(const char* zone) {
    // Copied at once, since the pointer from getenv need not survive the setenv below. No value
    // means that the variable was unset, and the destructor unsets it again.
    if (const char* const old = std::getenv("TZ")) _old = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;
  ~TimeZone() {
    _old ? setenv("TZ", _old->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

private:
  std::optional<std::string> _old;
};

TEST(ClockTest, TheSystemClockTellsTheZoneAndLocalTime) {
  // POSIX counts offsets west of Greenwich as positive, so -5:30 lies east: 5.5 h * 3600 = 19800
  // s.
  const TimeZone zone("IST-5:30");
  const SystemClock clock;
  EXPECT_EQ(clock.UtcOffset(), 5h + 30min);
  EXPECT_EQ(clock.ZoneName(), "IST");
  const auto local = clock.LocalNow().time_since_epoch() - clock.UtcNow().time_since_epoch();
  // The two readings are taken one after the other, hence the second of tolerance.
  EXPECT_NEAR(std::chrono::duration<double>(local).count(), 19'800, 1);
  EXPECT_GE(clock.RealTime(), Seconds{0});
}

TEST(ClockTest, SettingTheDateLeavesRealTimeAlone) {
  SteppedClock clock;
  clock.Advance(3s);
  const UtcTime earlier = clock.UtcNow() - std::chrono::days{2};
  clock.SetUtcNow(earlier);
  clock.SetZone("CET", 1h);
  EXPECT_EQ(clock.RealTime(), 3s);
  EXPECT_EQ(clock.UtcNow(), earlier);
  EXPECT_EQ(clock.LocalNow().time_since_epoch(), earlier.time_since_epoch() + 1h);
}

TEST(RandomTest, SecureSourcesNeverRepeatThemselvesOrEachOther) {
  SecureRandom first;
  SecureRandom second;
  std::set<std::uint64_t> draws;
  // Past the first refill of each pool.
  for (int draw = 0; draw < 100; ++draw) draws.insert({first.NextBits(), second.NextBits()});
  EXPECT_EQ(draws.size(), 200u);
}

TEST(RandomTest, ASeedRepeatsItsDrawsAndRangesHoldTheirBounds) {
  SeededRandom first(42);
  SeededRandom second(42);
  SeededRandom other(43);
  std::set<int> faces;
  for (int draw = 0; draw < 1000; ++draw) {
    const std::uint64_t bits = first.NextBits();
    EXPECT_EQ(bits, second.NextBits());
    EXPECT_NE(bits, other.NextBits());
    const int face = first.Range(1, 7);
    // The second source must make the same calls, or the next comparison of bits would be out of
    // step.
    second.Range(1, 7);
    faces.insert(face);
    const double value = first.Value();
    second.Value();
    EXPECT_TRUE(value >= 0 && value < 1) << value;
  }
  // The upper bound 7 is left out, whereas the empty range from 5 to 5 gives its lower bound.
  EXPECT_THAT(faces, testing::ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(first.Range(5, 5), 5);

  const std::regex version4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> ids;
  for (int draw = 0; draw < 200; ++draw) {
    const std::string id = first.Uuid();
    EXPECT_TRUE(std::regex_match(id, version4)) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 200U);
}

}  // namespace
}  // namespace vorlix
