// The rewards service: reward definitions, and the rewards assigned to users.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/rewards/RewardsModels.h"

namespace vorlix::dorrix {

// Rewards are addressed by name and not by an id, so the name is what a caller has to keep.
struct NamePath {
  Text name;
  PATH_FIELDS(name)
};

struct UserRewardPath {
  Text userId;
  Text rewardId;
  PATH_FIELDS(userId, rewardId)
};

// Paging is part of the path here, so all three values are needed: "open", "0" and "20" give
// /rewards/v1/user/open/0/20.
struct UserRewardsPath {
  Text status;
  Text skip;
  Text limit;
  PATH_FIELDS(status, skip, limit)
};

// Definitions and assignments are managed as master; a user can claim rewards and list them.
struct DorrixRewards : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "rewards", .DefaultAppId = "kst"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<RewardsV1RewardModel(RewardsV1RewardModel)> createReward{this,
      {"createReward", Post, "/rewards/v1/create", {}, {201}}};
  AsMaster<RewardsV1RewardModel(NamePath)> getReward{this,
      {"getReward", Get, "/rewards/v1/{name}/retrieve"}};
  // The name stands both in the path and in the body's model; the path picks the reward to update.
  AsMaster<RewardsV1RewardModel(RewardsV1RewardModel, NamePath)> updateReward{this,
      {"updateReward", Put, "/rewards/v1/{name}/update"}};
  AsMaster<RewardsV1RewardSearchModel()> searchReward{this,
      {"searchReward", Get, "/rewards/v1/search", {"query"}}};
  AsMaster<void(NamePath)> deleteReward{this,
      {"deleteReward", Delete, "/rewards/v1/{name}/delete"}};
  // Takes and gives the same model as createReward, but under its own route and without the 201 of
  // a creation.
  AsMaster<RewardsV1RewardModel(RewardsV1RewardModel)> validateReward{this,
      {"validateReward", Post, "/rewards/v1/validate"}};
  AsMaster<RewardsV1AssignRewardsResponseModel(RewardsV1AssignRewardsModel)> assignReward{this,
      {"assignReward", Post, "/rewards/v1/assign/"}};
  // A PUT with no body: the user and the reward are both named in the path.
  AsMaster<void(UserRewardPath)> deassignReward{this,
      {"deassignReward", Put, "/rewards/v1/deassign/{userId}/{rewardId}"}};
  AsUser<void(RewardsV1ClaimRewardsModel)> claimRewards{this,
      {"claimRewards", Put, "/rewards/v1/claim"}};
  // The same request as claimRewards, with the same name string, verb, route and list of strings.
  // It is a separate member because the access is part of the type, so a change to one route must
  // be made in both.
  AsMaster<void(RewardsV1ClaimRewardsModel)> claimRewardsAsMaster{this,
      {"claimRewards", Put, "/rewards/v1/claim"}};
  AsMaster<RewardsV1UserRewardModel(RewardsV1UserRewardModel, UserIdPath)> updateUserReward{this,
      {"updateUserReward", Put, "/rewards/v1/update/{userId}"}};
  AsUser<RewardsV1UserRewardsModel(UserRewardsPath)> getUserRewards{this,
      {"getUserRewards", Get, "/rewards/v1/user/{status}/{skip}/{limit}"}};
  // Filters through one query value, while getUserRewards puts its status and paging in the path.
  AsMaster<RewardsV1UserRewardsSearchModel()> searchUserRewards{this,
      {"searchUserRewards", Get, "/rewards/v1/user/search", {"query"}}};
  // clang-format on
};

using DorrixRewardsClient = ServiceClient<DorrixRewards>;

}  // namespace vorlix::dorrix
