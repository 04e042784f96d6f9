/*
 * Works out the day of the bonus cycle and the chips for each day, without any state.
 */
#include <cmath>

#include "modules/daily_bonus/IDailyBonusService.h"

namespace vorlix {

int CurrentDailyBonusDay(int streak, std::size_t cycleLength) {
  // Avoids a modulo by zero. Otherwise, with 7 days, streak 7 gives 6 % 7 + 1 = 7 and streak 8
  // gives 1.
  if (cycleLength == 0) return streak;
  return (streak - 1) % static_cast<int>(cycleLength) + 1;
}

std::vector<std::int64_t> DailyBonusValues(int baseValue, const std::vector<double>& multipliers) {
  std::vector<std::int64_t> values;
  for (const double multiplier : multipliers) values.push_back(std::llrint(multiplier * baseValue));
  return values;
}

}  // namespace vorlix
