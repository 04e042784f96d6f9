// The featureconfig service: the configuration values that apply to a device or a user.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/featureconfig/FeatureconfigModels.h"

namespace vorlix::dorrix {

struct DorrixFeatureconfig : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "featureconfig", .Escaping = PathEscaping::Segment};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsApp<FeatureconfigV1ConfigResponseModel(FeatureconfigV1ConfigRequestModel)> setup{this,
      {"setup", Post, "/featureconfig/v1/setup"}};
  AsMaster<FeatureConfigModel(FeatureConfigModel)> createV2{this,
      {"createV2", Post, "/featureconfig/v2/create", {}, {201}}};
  AsMaster<SearchResultModel()> search{this,
      {"search", Get, "/featureconfig/v2/search", {"limit", "skip"}}};
  AsMaster<FeatureConfigModel(FeatureConfigModel)> update{this,
      {"update", Put, "/featureconfig/v2/update"}};
  /// The query key "keys" may hold a JSON array of the keys wanted.
  AsUser<UserConfigModel()> getConfiguration{this,
      {"getConfiguration", Get, "/featureconfig/v2/user"}};
  AsApp<UserConfigModel(FeatureContextConfigModel)> getContextConfiguration{this,
      {"getContextConfiguration", Post, "/featureconfig/v2/context"}};
  AsMaster<FeatureConfigModel(IdPath)> searchOne{this,
      {"searchOne", Get, "/featureconfig/v2/{id}"}};
  AsMaster<void(IdPath)> forcedDelete{this,
      {"forcedDelete", Delete, "/featureconfig/v2/forced/{id}"}};
  AsMaster<void(IdPath)> delete_{this,
      {"delete", Delete, "/featureconfig/v2/delete/{id}"}};
  // clang-format on
};

using DorrixFeatureconfigClient = ServiceClient<DorrixFeatureconfig>;

}  // namespace vorlix::dorrix
