// The bodies that the bonus service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

struct BonusV1BonusConfigInterval {
  std::optional<bool> absolute;
  double value = 0;
  Text type;
  Text timezone;
  JSON_FIELDS(absolute, value, type, timezone)
};

/// `streakMultipliers` has one entry for each day of the streak's cycle.
struct BonusV1BonusConfigValue {
  Nullable<BonusV1BonusConfigInterval> interval;
  std::optional<bool> streakCyclic;
  List<double> streakMultipliers;
  Text loyaltyMultiplier;
  Map prizes;
  JSON_FIELDS(interval, streakCyclic, streakMultipliers, loyaltyMultiplier, prizes)
};

struct BonusV1BonusConfig {
  Text _id;
  Text key;
  std::optional<bool> enabled;
  Text type;
  Text description;
  Nullable<BonusV1BonusConfigValue> value;
  JSON_FIELDS(_id, key, enabled, type, description, value)
};

using BonusV1BonusConfigSearch = SearchPage<BonusV1BonusConfig>;

/// A claim of a bonus such as the daily one: `bonusWon` is the base amount, `awardedBonus` what was paid.
struct BonusV1SimpleBonus {
  bool ready = false;
  std::optional<int> bonusWon;
  Text awardedType;
  std::optional<int> awardedBonus;
  std::optional<int> streak;
  std::optional<double> streakMultiplier;
  std::optional<double> loyaltyMultiplier;
  JSON_FIELDS(ready, bonusWon, awardedType, awardedBonus, streak, streakMultiplier, loyaltyMultiplier)
};

/// The state of a bonus with a choice of prizes, such as the hourly one.
struct BonusV1MultiBonus {
  IsoTime currentTime;
  IsoTime nextTime;
  bool ready = false;
  int upTo = 0;
  Map prizes;
  JSON_FIELDS(currentTime, nextTime, ready, upTo, prizes)
};

struct BonusV1MultiBonusClaim {
  int awarded = 0;
  Text type;
  JSON_FIELDS(awarded, type)
};

/// A player's bonus state, as an administrator sets it.
struct BonusV1UpdatableBonus {
  IsoTime nextTime;
  IsoTime lastTime;
  std::optional<int> streak;
  JSON_FIELDS(nextTime, lastTime, streak)
};

struct BonusV1ScratcherReward {
  std::optional<double> percent;
  std::optional<int> reward;
  Text rewardType;
  JSON_FIELDS(percent, reward, rewardType)
};

/// One ticket; `values` are the amounts printed on it.
struct BonusV1Scratcher {
  Text _id;
  Text userId;
  Text status;
  Nullable<BonusV1ScratcherReward> reward;
  std::optional<bool> isWin;
  Map metadata;
  std::optional<double> multiplier;
  List<double> values;
  JSON_FIELDS(_id, userId, status, reward, isWin, metadata, multiplier, values)
};

using BonusV1MyScratchersSearch = SearchPage<BonusV1Scratcher>;

struct BonusV1ScratcherOutputCombination {
  std::optional<int> payout;
  std::optional<int> multiplier;
  JSON_FIELDS(payout, multiplier)
};

/// A range; the service spells it so.
struct BonusV1ScratcherOutputRage {
  std::optional<int> start;
  std::optional<int> end;
  std::optional<int> multiplier;
  JSON_FIELDS(start, end, multiplier)
};

struct BonusV1ScratcherConfig {
  Text _id;
  Text key;
  std::optional<bool> enabled;
  Text description;
  std::optional<int> winPercent;
  List<BonusV1ScratcherReward> winRewards;
  List<BonusV1ScratcherReward> loseRewards;
  List<BonusV1ScratcherOutputCombination> outputCombinations;
  Nullable<BonusV1ScratcherOutputRage> outputRage;
  JSON_FIELDS(_id, key, enabled, description, winPercent, winRewards, loseRewards, outputCombinations, outputRage)
};

using BonusV1ScratcherConfigSearch = SearchPage<BonusV1ScratcherConfig>;

}  // namespace vorlix::dorrix
