// The promotions service: the promotions that apply to a player, and their administration.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/promotions/PromotionsModels.h"

namespace vorlix::dorrix {

// Administration runs as master, while listing the current promotions, reading one and applying
// them run as the user.
struct DorrixPromotions : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "promotions"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<PromotionV1PromotionModel(PromotionV1PromotionModelImages)> createPromotion{this,
      {"createPromotion", Post, "/promotions/v1/promotions", {}, {201}}};
  AsMaster<PromotionV1PromotionSearchModel()> searchPromotion{this,
      {"searchPromotion", Get, "/promotions/v1/promotions/search", {"limit", "skip"}}};
  // Takes no body and no query, and answers with a bare list, not a search page.
  AsUser<PromotionV1CurrentPromotionsModel()> currentPromotion{this,
      {"currentPromotion", Get, "/promotions/v1/promotions/current"}};
  // Documents go in and come back as lists of free-form maps, so this layer does not check their
  // fields.
  AsUser<PromotionV1PromotedDocsModel(PromotionV1DocsToPromoteModel)> applyCurrentPromotions{this,
      {"applyCurrentPromotions", Post, "/promotions/v1/promotions/apply"}};
  // Applies the one promotion named in the path, where applyCurrentPromotions names none; the
  // documents come first in the call, then the path.
  AsUser<PromotionV1PromotedDocsModel(PromotionV1DocsToPromoteModel, IdPath)> applyPromotion{this,
      {"applyPromotion", Post, "/promotions/v1/promotions/{id}/apply"}};
  // The id takes the same place in the route as the words "search" and "current" do in the calls
  // above.
  AsUser<PromotionV1PromotionModel(IdPath)> readPromotion{this,
      {"readPromotion", Get, "/promotions/v1/promotions/{id}"}};
  // Image files go up in resources, but the answer is the plain promotion, whose images map holds
  // addresses instead.
  AsMaster<PromotionV1PromotionModel(PromotionV1PromotionModelImages, IdPath)> updatePromotion{this,
      {"updatePromotion", Put, "/promotions/v1/promotions/{id}"}};
  AsMaster<void(IdPath)> deletePromotion{this,
      {"deletePromotion", Delete, "/promotions/v1/promotions/{id}"}};
  // clang-format on
};

using DorrixPromotionsClient = ServiceClient<DorrixPromotions>;

}  // namespace vorlix::dorrix
