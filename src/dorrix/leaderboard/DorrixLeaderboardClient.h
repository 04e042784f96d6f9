// The leaderboard service: scores, pages of ranked players, and the leaderboards' configurations.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/leaderboard/LeaderboardModels.h"

namespace vorlix::dorrix {

// The field names match the placeholders in the route of getRanks, so a renamed field needs the
// same change in the route.
struct RanksPath {
  Text path;
  Text scope;
  Text item;
  Text when;
  PATH_FIELDS(path, scope, item, when)
};

// Each endpoint's signature gives the answer type, then the body and the path values it takes. The
// braces give its name, verb and route, then the query names and any listed status, such as 201
// for a creation.
struct DorrixLeaderboard : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "leaderboard"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<LeaderBoardV1ConfModel(LeaderBoardV1ConfModel)> createLeaderboardConf{this,
      {"createLeaderboardConf", Post, "/leaderboard/v1/leaderboard/", {}, {201}}};
  AsMaster<LeaderBoardV1ConfModel(IdPath)> getLeaderboardConf{this,
      {"getLeaderboardConf", Get, "/leaderboard/v1/leaderboard/read/{id}"}};
  // The configuration is the body and the id travels in the path, so the id to address is given
  // apart from the body's own _id.
  AsMaster<void(LeaderBoardV1ConfModel, IdPath)> updateLeaderboardConf{this,
      {"updateLeaderboardConf", Put, "/leaderboard/v1/leaderboard/update/{id}"}};
  AsMaster<void(IdPath)> deleteLeaderboardConf{this,
      {"deleteLeaderboardConf", Delete, "/leaderboard/v1/leaderboard/delete/{id}"}};
  AsMaster<LeaderBoardV1ConfSearchModel()> searchLeaderboardConf{this,
      {"searchLeaderboardConf", Get, "/leaderboard/v1/leaderboard/search", {"limit", "skip"}}};
  AsUser<LeaderBoardV1RanksModel(RanksPath)> getRanks{this,
      {"getRanks", Get, "/leaderboard/v1/ranks/{path}/{scope}/{item}/{when}", {"projection", "limit", "skip"}}};
  // One request can carry several scores, each with its own userId, item and path.
  AsUser<void(LeaderBoardV1UserScoresModel)> addUserScore{this,
      {"addUserScore", Post, "/leaderboard/v1/ranks/user"}};
  // clang-format on
};

using DorrixLeaderboardClient = ServiceClient<DorrixLeaderboard>;

}  // namespace vorlix::dorrix
