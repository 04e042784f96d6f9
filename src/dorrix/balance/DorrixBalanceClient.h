// The balance service: reading, setting and adjusting one balance of one entity.
#pragma once

#include "dorrix/balance/BalanceModels.h"
#include "dorrix/core/ServiceClient.h"

namespace vorlix::dorrix {

// Five parts together pick out one balance. Each name must match a placeholder in braces in the
// paths below, so renaming a field means changing those paths too.
struct BalanceAddress {
  Text idProvider;
  Text appId;
  Text entityType;
  Text entityId;
  Text balanceType;
  PATH_FIELDS(idProvider, appId, entityType, entityId, balanceType)
};

struct DorrixBalance : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "balance"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsUser<BalanceV1AdjustmentResponseModel(BalanceV1AdjustmentRequestModel, BalanceAddress)> postAdjustment{this,
      {"postAdjustment", Post,
       "/balance/v1/balance/adjustment/{idProvider}/{appId}/{entityType}/{entityId}/{balanceType}"}};
  // Takes two addresses: the path names the balance that is copied, the body the one that receives
  // the copy.
  AsMaster<BalanceV1BalanceResponseModel(BalanceV1CloneRequestModel, BalanceAddress)> cloneBalance{this,
      {"cloneBalance", Post, "/balance/v1/balance/{idProvider}/{appId}/{entityType}/{entityId}/{balanceType}/clone"}};
  // The path is that of `getAdjustments` with `/count` added. Only the count declares the query
  // parameter `start`, so the two need not cover the same adjustments.
  AsUser<BalanceV1AdjustmentsCountResponseModel(BalanceAddress)> getAdjustmentsCount{this,
      {"getAdjustmentsCount", Get,
       "/balance/v1/balance/adjustments/{idProvider}/{appId}/{entityType}/{entityId}/{balanceType}/count", {"start"}}};
  AsUser<BalanceV1AdjustmentsResponseModel(BalanceAddress)> getAdjustments{this,
      {"getAdjustments", Get,
       "/balance/v1/balance/adjustments/{idProvider}/{appId}/{entityType}/{entityId}/{balanceType}"}};
  AsUser<BalanceV1BalanceResponseModel(BalanceAddress)> getBalance{this,
      {"getBalance", Get, "/balance/v1/balance/{idProvider}/{appId}/{entityType}/{entityId}/{balanceType}"}};
  // Shares its path with `getBalance` and `deleteBalance`, and only the HTTP method tells them
  // apart. Reading is done as the user, setting and deleting as the master. A user changes a
  // balance through `postAdjustment`.
  AsMaster<BalanceV1BalanceResponseModel(BalanceV1BalanceRequestModel, BalanceAddress)> postBalance{this,
      {"postBalance", Post, "/balance/v1/balance/{idProvider}/{appId}/{entityType}/{entityId}/{balanceType}"}};
  AsMaster<BalanceV1BalanceResponseModel(BalanceAddress)> deleteBalance{this,
      {"deleteBalance", Delete, "/balance/v1/balance/{idProvider}/{appId}/{entityType}/{entityId}/{balanceType}"}};
  // Takes no address, so nothing in the call limits it to one balance.
  AsMaster<void()> resetMongoDB{this,
      {"resetMongoDB", Post, "/balance/resetMongoDB"}};
  // clang-format on
};

using DorrixBalanceClient = ServiceClient<DorrixBalance>;

}  // namespace vorlix::dorrix
