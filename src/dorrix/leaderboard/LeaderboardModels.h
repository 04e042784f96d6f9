// The bodies that the leaderboard service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

/// `user` holds what the request's projection asks for.
struct LeaderBoardV1UserRankModel {
  int position = 0;
  std::int64_t score = 0;
  Map user;
  JSON_FIELDS(position, score, user)
};

/// One page of a leaderboard; `currentDate` is the service's time, `endDate` the end of the period.
struct LeaderBoardV1RanksModel {
  Text path;
  Text scope;
  Text item;
  Text when;
  std::optional<int> limit;
  std::optional<int> skip;
  IsoTime currentDate;
  IsoTime endDate;
  List<LeaderBoardV1UserRankModel> data;
  JSON_FIELDS(path, scope, item, when, limit, skip, currentDate, endDate, data)
};

struct LeaderBoardV1UserScoreModel {
  Text userId;
  Text item;
  Text path;
  std::int64_t score = 0;
  JSON_FIELDS(userId, item, path, score)
};

struct LeaderBoardV1UserScoresModel {
  List<LeaderBoardV1UserScoreModel> data;
  JSON_FIELDS(data)
};

struct LeaderBoardV1ConfModel {
  Text _id;
  Text name;
  Text path;
  std::optional<int> minutes;
  Text item;
  std::optional<bool> active;
  IsoTime startDate;
  IsoTime endDate;
  std::optional<bool> forever;
  std::optional<int> dataKeep;
  Text cron;
  std::optional<bool> now;
  JSON_FIELDS(_id, name, path, minutes, item, active, startDate, endDate, forever, dataKeep, cron, now)
};

using LeaderBoardV1ConfSearchModel = SearchPage<LeaderBoardV1ConfModel, std::optional<double>>;

}  // namespace vorlix::dorrix
