// The gdpr service: the consent terms of the data-protection rules, and who opted in or out.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/gdpr/GdprModels.h"

namespace vorlix::dorrix {

struct DorrixGdpr : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "gdpr", .Escaping = PathEscaping::Segment};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsApp<void(GDPREntityRequestModel)> createGDPREntityHandler{this,
      {"createGDPREntityHandler", Post, "/gdpr/v1/entity"}};
  AsApp<ValidateAndRetrieveResponseModel(ValidateAndRetrieveRequestModel)> validateAndRetrieveHandler{this,
      {"validateAndRetrieveHandler", Post, "/gdpr/v1/validateandretrieve"}};
  AsApp<OptInResponseModel(OptInRequestModel)> optInHandler{this,
      {"optInHandler", Post, "/gdpr/v1/optin"}};
  AsApp<void(OptOutRequestModel)> optOutHandler{this,
      {"optOutHandler", Post, "/gdpr/v1/optout"}};
  AsMaster<void(DeleteUserEntityRequestModel)> deleteHandler{this,
      {"deleteHandler", Post, "/gdpr/v1/removerecord"}};
  AsMaster<void(DeleteUserEntityRequestModel)> searchHandler{this,
      {"searchHandler", Post, "/gdpr/v1/searchrecord"}};
  // clang-format on
};

using DorrixGdprClient = ServiceClient<DorrixGdpr>;

}  // namespace vorlix::dorrix
