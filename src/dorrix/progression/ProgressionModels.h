// The bodies that the progression service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

struct ProgressionV1AssignRewardModel {
  Text rewardId;
  IsoTime expireDate;
  Map product;
  Text type;
  Text status;
  JSON_FIELDS(rewardId, expireDate, product, type, status)
};

/// A player's state in one progression. `action` is what the last contribution did: "up", "done" or "down".
struct ProgressionV1MyProgressionValueModel {
  int level = 0;
  int total = 0;
  Text name;
  int max = 0;
  int current = 0;
  Text percentage;
  Text action;
  List<ProgressionV1AssignRewardModel> rewards;
  JSON_FIELDS(level, total, name, max, current, percentage, action, rewards)
};

/// Keyed by progression id.
struct ProgressionV1MyProgressionModel {
  MapOf<ProgressionV1MyProgressionValueModel> progressions;
  JSON_FIELDS(progressions)
};

/// The amount to add, by progression id.
struct ProgressionV1ContributeModel {
  Map contributions;
  JSON_FIELDS(contributions)
};

struct ProgressionV1OverwriteContributionModel {
  std::optional<int> level;
  std::optional<int> amount;
  std::optional<bool> check;
  JSON_FIELDS(level, amount, check)
};

/// The values to force, by progression id.
struct ProgressionV1OverwriteContributeModel {
  Text userId;
  std::optional<bool> unlockRewards;
  MapOf<ProgressionV1OverwriteContributionModel> contributions;
  JSON_FIELDS(userId, unlockRewards, contributions)
};

struct ProgressionV1LevelModel {
  std::optional<int> size;
  List<std::string> rewards;
  Text name;
  JSON_FIELDS(size, rewards, name)
};

struct ProgressionV1LevelsModel {
  List<ProgressionV1LevelModel> levels;
  JSON_FIELDS(levels)
};

/// A type of progression.
struct ProgressionV1Model {
  Text type;
  std::optional<bool> active;
  std::optional<bool> allowNegative;
  List<ProgressionV1LevelModel> levels;
  JSON_FIELDS(type, active, allowNegative, levels)
};

struct ProgressionV1UpdateModel {
  std::optional<bool> active;
  std::optional<bool> allowNegative;
  JSON_FIELDS(active, allowNegative)
};

using ProgressionV1SearchModel = SearchPage<ProgressionV1Model, std::optional<double>>;

}  // namespace vorlix::dorrix
