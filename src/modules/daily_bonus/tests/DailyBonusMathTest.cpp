/*
 * Checks the arithmetic behind the daily bonus popup.
 */
#include <gmock/gmock.h>

#include "modules/daily_bonus/IDailyBonusService.h"

namespace vorlix {
namespace {

TEST(DailyBonusMathTest, TheStreakStartsTheWeekOverAfterItsLastDay) {
  // Streak 9 in a cycle of 7 is day 2 of the second round. A cycle of 0 gives the streak back
  // unchanged.
  for (const auto& [streak, cycle, day] :
       std::vector<std::tuple<int, std::size_t, int>>{{1, 7, 1}, {7, 7, 7}, {9, 7, 2}, {0, 7, 0}, {4, 0, 4}}) {
    EXPECT_EQ(CurrentDailyBonusDay(streak, cycle), day) << streak << " of " << cycle;
  }
}

TEST(DailyBonusMathTest, EachDayPaysTheBaseTimesItsMultiplierWithHalvesToEven) {
  // 151.5 goes up to 152, but 252.5 goes down to 252.
  EXPECT_THAT(DailyBonusValues(101, {1, 1.5, 2.5}), testing::ElementsAre(101, 152, 252));
  EXPECT_TRUE(DailyBonusValues(101, {}).empty());
}

}  // namespace
}  // namespace vorlix
