// The progression service: levelled counters, such as a player's experience.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/progression/ProgressionModels.h"

namespace vorlix::dorrix {

// With id "xp" and pos "3", the route of updateProgressionLevel becomes
// /progression/v1/progression/level/for/xp/on/3. Both are text, so a position is formatted by the
// caller.
struct LevelPath {
  Text id;
  Text pos;
  PATH_FIELDS(id, pos)
};

// Types of progression and their levels are managed as master, while the calls on a player's own
// state run as the user.
struct DorrixProgression : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "progression", .DefaultAppId = "kst"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<void(ProgressionV1LevelModel, LevelPath)> updateProgressionLevel{this,
      {"updateProgressionLevel", Post, "/progression/v1/progression/level/for/{id}/on/{pos}"}};
  // Appends a list of levels, where updateProgressionLevel addresses a single one. The closing
  // slash belongs to the route.
  AsMaster<void(ProgressionV1LevelsModel, IdPath)> pushProgressionLevel{this,
      {"pushProgressionLevel", Put, "/progression/v1/progression/level/for/{id}/append/"}};
  AsMaster<ProgressionV1Model(ProgressionV1Model)> createProgressionType{this,
      {"createProgressionType", Post, "/progression/v1/progression/", {}, {201}}};
  AsMaster<ProgressionV1Model(IdPath)> getProgressionType{this,
      {"getProgressionType", Get, "/progression/v1/progression/read/{id}"}};
  // The body holds only active and allowNegative, so levels cannot be changed here; they go
  // through the two level calls.
  AsMaster<void(ProgressionV1UpdateModel, IdPath)> updateProgressionType{this,
      {"updateProgressionType", Put, "/progression/v1/progression/update/{id}"}};
  AsMaster<void(IdPath)> deleteProgressionType{this,
      {"deleteProgressionType", Delete, "/progression/v1/progression/delete/{id}"}};
  AsMaster<ProgressionV1SearchModel()> searchProgressionType{this,
      {"searchProgressionType", Get, "/progression/v1/progression/search", {"limit", "skip"}}};
  // The body maps progression ids to amounts and names no user. The answer has the same type as
  // that of myProgression, so the new state can be used without a second call.
  AsUser<ProgressionV1MyProgressionModel(ProgressionV1ContributeModel)> contribute{this,
      {"contribute", Put, "/progression/v1/user"}};
  // Forces values where contribute adds to them, and its body has a userId field of its own.
  AsUser<ProgressionV1MyProgressionModel(ProgressionV1OverwriteContributeModel)> overwriteProgression{this,
      {"overwriteProgression", Put, "/progression/v1/user/overwrite"}};
  AsUser<ProgressionV1MyProgressionModel()> myProgression{this,
      {"myProgression", Get, "/progression/v1/user/me"}};
  // clang-format on
};

using DorrixProgressionClient = ServiceClient<DorrixProgression>;

}  // namespace vorlix::dorrix
