// The gift service: gift codes, and claiming them.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/gift/GiftModels.h"

namespace vorlix::dorrix {

struct DorrixGift : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "gift"};
  using ServiceApi::ServiceApi;

  // clang-format off
  /// A GET that changes the player's state.
  AsUser<GiftV1Claimed(KeyPath)> claimGift{this,
      {"claimGift", Get, "/gift/v1/claim/{key}"}};
  AsMaster<GiftV1Model(GiftV1Model)> createGift{this,
      {"createGift", Post, "/gift/v1/create", {}, {201}}};
  AsMaster<GiftV1Model(IdPath)> readGift{this,
      {"readGift", Get, "/gift/v1/retrieve/{id}"}};
  AsMaster<GiftV1Model(GiftV1Model, IdPath)> updateGift{this,
      {"updateGift", Put, "/gift/v1/update/{id}"}};
  AsMaster<void(IdPath)> deleteGift{this,
      {"deleteGift", Delete, "/gift/v1/delete/{id}"}};
  AsMaster<GiftV1SearchModel()> searchGifts{this,
      {"searchGifts", Get, "/gift/v1/search", {"limit", "skip"}}};
  AsMaster<void()> cleanUpTests{this,
      {"cleanUpTests", Delete, "/gift/v1/cleanup"}};
  // clang-format on
};

using DorrixGiftClient = ServiceClient<DorrixGift>;

}  // namespace vorlix::dorrix
