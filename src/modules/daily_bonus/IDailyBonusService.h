// The daily bonus: asking the backend for it awards it, once a day, along a streak of days.
#pragma once

#include <optional>
#include <vector>

#include "ostrel/feature_config/Feature.h"
#include "platform/runtime/Callback.h"

namespace vorlix {

struct DailyBonusDataModel {
  /// Due and awarded by the last answer, until the player collects it.
  bool Ready = false;
  int BonusWon = 0;
  int AwardedBonus = 0;
  int Streak = 1;

  void SetNotReady() { Ready = false; }
};

struct DailyBonusConfigModel {
  /// One for each day of the streak's cycle; absent after a failed request.
  std::optional<std::vector<double>> DailyMultipliers;
};

struct DailyBonusParams {
  Action Closed;
};

class IDailyBonusService : public virtual IFeatureModel {
public:
  virtual const std::optional<DailyBonusDataModel>& DailyBonus() const = 0;
  virtual const std::optional<DailyBonusConfigModel>& DailyBonusConfig() const = 0;
  virtual void FetchDailyBonus(Action callback, Action errorCallback) = 0;
  virtual void GetDailyBonusConfig(Action callback, Action errorCallback) = 0;
  /// Nothing goes to the backend: it has awarded the bonus already.
  virtual void CollectDailyBonus() = 0;
};

enum class DailyItemState { Inactive = 0, Active = 1, Today = 2 };

/// The day of the cycle that today is, from 1; a streak longer than the cycle starts it over.
int CurrentDailyBonusDay(int streak, std::size_t cycleLength);
/// Each day's chips: the base times the day's multiplier, halves to even.
std::vector<std::int64_t> DailyBonusValues(int baseValue, const std::vector<double>& multipliers);

}  // namespace vorlix
