// The bodies that the gift service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

/// `type` is the currency.
struct RewardGiftV1Model {
  std::optional<int> amount;
  Text type;
  JSON_FIELDS(amount, type)
};

struct GiftV1Claimed {
  Nullable<RewardGiftV1Model> reward;
  Text key;
  JSON_FIELDS(reward, key)
};

/// A gift's definition; `key` is the code that players claim.
struct GiftV1Model {
  Text _id;
  Text key;
  Text name;
  Nullable<RewardGiftV1Model> reward;
  std::optional<int> maxNumberRewards;
  std::optional<int> appliedRewards;
  Text state;
  IsoTime start;
  IsoTime end;
  JSON_FIELDS(_id, key, name, reward, maxNumberRewards, appliedRewards, state, start, end)
};

using GiftV1SearchModel = SearchPage<GiftV1Model, std::optional<double>>;

}  // namespace vorlix::dorrix
