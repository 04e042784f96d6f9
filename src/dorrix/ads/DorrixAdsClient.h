// The ads service: the configuration of ads, and the rewards for watching them.
#pragma once

#include "dorrix/ads/AdsModels.h"
#include "dorrix/core/ServiceClient.h"

namespace vorlix::dorrix {

struct DorrixAds : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "ads", .DefaultStage = "ads"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<AdsV1AdsConfigModel(IdPath)> getAdsConfiguration{this,
      {"getAdsConfiguration", Get, "/ads/v1/config/{id}"}};
  AsUser<void(IdPath)> requestRewardId{this,
      {"requestRewardId", Get, "/ads/v1/requestRewardId/{id}"}};
  AsUser<void(IdPath)> claimReward{this,
      {"claimReward", Get, "/ads/v1/claimReward/{id}"}};
  // clang-format on
};

using DorrixAdsClient = ServiceClient<DorrixAds>;

}  // namespace vorlix::dorrix
