// The bodies that the rewards service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

// The metadata is a free-form map, so its keys can differ from one product to another.
struct RewardsV1ProductModel {
  Text type;
  Text sku;
  Map metadata;
  JSON_FIELDS(type, sku, metadata)
};

struct RewardsV1TtlModel {
  Text type;
  int value = 0;
  JSON_FIELDS(type, value)
};

/// A reward's definition, addressed by its name.
struct RewardsV1RewardModel {
  Text name;
  bool enabled = false;
  Nullable<RewardsV1ProductModel> product;
  Text type;
  // Nullable, so a reward may carry no ttl; that differs from a ttl whose value is 0.
  Nullable<RewardsV1TtlModel> ttl;
  IsoTime startDate;
  IsoTime endDate;
  JSON_FIELDS(name, enabled, product, type, ttl, startDate, endDate)
};

// One user and several rewards per request: two entries in rewards ask for two assignments to the
// same userId.
struct RewardsV1AssignRewardsModel {
  Text userId;
  Text origin;
  List<std::string> rewards;
  JSON_FIELDS(userId, origin, rewards)
};

struct RewardsV1AssignRewardResponseModel {
  Text rewardId;
  IsoTime expireDate;
  // A plain map here, where the definition and the user's reward have a typed, nullable product,
  // so its fields are read by key.
  Map product;
  Text type;
  Text status;
  JSON_FIELDS(rewardId, expireDate, product, type, status)
};

// Serves as body and answer of updateUserReward and as the entry type of getUserRewards.
struct RewardsV1UserRewardModel {
  // Kept apart from rewardId, so two assignments of the same reward can be told from each other.
  Text assignedId;
  Text rewardId;
  Text origin;
  Nullable<RewardsV1ProductModel> product;
  Text orderId;
  Text status;
  Text type;
  Map metadata;
  IsoTime assignationDate;
  IsoTime consumptionDate;
  IsoTime expireDate;
  // The listed names are the JSON keys, so renaming a field also changes what is sent and read.
  JSON_FIELDS(assignedId, rewardId, origin, product, orderId, status, type, metadata, assignationDate, consumptionDate,
              expireDate)
};

using RewardsV1AssignRewardsResponseModel = std::vector<RewardsV1AssignRewardResponseModel>;
using RewardsV1ClaimRewardsModel = std::vector<std::string>;
using RewardsV1UserRewardsModel = std::vector<RewardsV1UserRewardModel>;
using RewardsV1RewardSearchModel = SearchPage<RewardsV1RewardModel>;
using RewardsV1UserRewardsSearchModel = SearchPage<RewardsV1UserRewardsModel>;

}  // namespace vorlix::dorrix
