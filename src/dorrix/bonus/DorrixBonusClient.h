// The bonus service: the daily and hourly bonuses, and scratchers.
#pragma once

#include "dorrix/bonus/BonusModels.h"
#include "dorrix/core/ServiceClient.h"

namespace vorlix::dorrix {

// The field names in these path structs must match the placeholders in the routes. `{type}` is the
// kind of bonus, and each struct adds only what its routes need besides.
struct TypePath {
  Text type;
  PATH_FIELDS(type)
};

struct PrizePath {
  Text type;
  Text prize;
  PATH_FIELDS(type, prize)
};

// Names the player explicitly for the master's calls. The user's own calls have no `userId` in the
// path.
struct UserBonusPath {
  Text type;
  Text userId;
  PATH_FIELDS(type, userId)
};

struct DorrixBonus : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "bonus"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<BonusV1BonusConfig(BonusV1BonusConfig)> createBonusConfig{this,
      {"createBonusConfig", Post, "/bonus/v1/config/", {}, {201}}};
  // Reads by id as the master, while the call below reads by key as the app and under
  // `configuration` instead of `config`. Both give the same type.
  AsMaster<BonusV1BonusConfig(IdPath)> readBonusConfig{this,
      {"readBonusConfig", Get, "/bonus/v1/config/{id}"}};
  AsApp<BonusV1BonusConfig(KeyPath)> getBonusConfigByKey{this,
      {"getBonusConfigByKey", Get, "/bonus/v1/configuration/{key}"}};
  // The body comes first in the signature and the path second, as in the other calls that have
  // both.
  AsMaster<BonusV1BonusConfig(BonusV1BonusConfig, IdPath)> updateBonusConfig{this,
      {"updateBonusConfig", Put, "/bonus/v1/config/{id}"}};
  // The names in braces are the query parameters the call declares, here for paging. The path has
  // the same shape as `config/{id}`, with the word `search` where the id would be.
  AsMaster<BonusV1BonusConfigSearch()> searchBonusConfig{this,
      {"searchBonusConfig", Get, "/bonus/v1/config/search", {"limit", "skip"}}};
  AsMaster<void(IdPath)> deleteBonusConfig{this,
      {"deleteBonusConfig", Delete, "/bonus/v1/config/{id}"}};
  AsUser<BonusV1MultiBonus(TypePath)> getMultiBonusData{this,
      {"getMultiBonusData", Get, "/bonus/v1/multioptional/{type}"}};
  // No body is sent, as the choice is in the path: type `hourly` and prize `chips` would end it in
  // `claim/hourly/chips`. The answer says what was awarded.
  AsUser<BonusV1MultiBonusClaim(PrizePath)> postMultiBonusClaim{this,
      {"postMultiBonusClaim", Post, "/bonus/v1/multioptional/claim/{type}/{prize}"}};
  /// The service has "multioption" here, and "multioptional" everywhere else.
  AsMaster<void(BonusV1UpdatableBonus, UserBonusPath)> updateUserMultiBonus{this,
      {"updateUserMultiBonus", Put, "/bonus/v1/multioption/{type}/{userId}"}};
  AsMaster<void(UserBonusPath)> deleteMultiBonus{this,
      {"deleteMultiBonus", Delete, "/bonus/v1/multioptional/{type}/{userId}"}};
  /// Asking for the bonus claims it, if it is due.
  AsUser<BonusV1SimpleBonus(TypePath)> postSimpleBonus{this,
      {"postSimpleBonus", Post, "/bonus/v1/simpleoption/{type}"}};
  // Same prefix as the claim above, but with the player's id at the end, and as a PUT with the new
  // streak and times in the body.
  AsMaster<void(BonusV1UpdatableBonus, UserBonusPath)> updateUserSimpleBonus{this,
      {"updateUserSimpleBonus", Put, "/bonus/v1/simpleoption/{type}/{userId}"}};
  AsMaster<void(UserBonusPath)> deleteSimpleBonus{this,
      {"deleteSimpleBonus", Delete, "/bonus/v1/simpleoption/{type}/{userId}"}};
  // The empty braces hold the place of the query parameters, so that 201, HTTP's Created, lands in
  // the list after them. Leaving them out would put it in the wrong field.
  AsMaster<BonusV1ScratcherConfig(BonusV1ScratcherConfig)> postBonusScratcherConfig{this,
      {"postBonusScratcherConfig", Post, "/bonus/v1/scratcher/config", {}, {201}}};
  AsMaster<void(IdPath)> deleteBonusScratcherConfig{this,
      {"deleteBonusScratcherConfig", Delete, "/bonus/v1/scratcher/config/{id}"}};
  AsMaster<BonusV1ScratcherConfigSearch()> searchBonusScratcherConfig{this,
      {"searchBonusScratcherConfig", Get, "/bonus/v1/scratcher/config/search", {"limit", "skip"}}};
  // The extra `key` segment keeps a lookup by key apart from the routes that end in an id.
  AsMaster<BonusV1ScratcherConfig(KeyPath)> getBonusScratcherConfigKey{this,
      {"getBonusScratcherConfigKey", Get, "/bonus/v1/scratcher/config/key/{key}"}};
  AsMaster<BonusV1ScratcherConfig(BonusV1ScratcherConfig, IdPath)> updateBonusScratcherConfig{this,
      {"updateBonusScratcherConfig", Put, "/bonus/v1/scratcher/config/{id}"}};
  /// Fails with the code 100030 when no ticket is waiting.
  AsUser<BonusV1Scratcher()> getMyNextScratcher{this,
      {"getMyNextScratcher", Get, "/bonus/v1/scratcher/next"}};
  // The id in the path is all that is sent. The answer is a ticket of the same type that
  // `getMyNextScratcher` gives.
  AsUser<BonusV1Scratcher(IdPath)> postBonusScratcherClaim{this,
      {"postBonusScratcherClaim", Post, "/bonus/v1/scratcher/claim/{id}"}};
  // Sends a whole ticket, with the `userId` in the body rather than in the path.
  AsMaster<BonusV1Scratcher(BonusV1Scratcher)> postBonusScratcher{this,
      {"postBonusScratcher", Post, "/bonus/v1/scratcher/create", {}, {201}}};
  // clang-format on
};

using DorrixBonusClient = ServiceClient<DorrixBonus>;

}  // namespace vorlix::dorrix
