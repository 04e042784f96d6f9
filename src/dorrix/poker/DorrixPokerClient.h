// The poker service: table and tournament configurations, bots, hands and player statistics.
#pragma once

#include "dorrix/core/ServiceClient.h"
#include "dorrix/poker/PokerModels.h"

namespace vorlix::dorrix {

// The amount is text, so the caller formats it: "100" gives /poker/v1/getbotprofile/100.
struct BuyinPath {
  Text buyin;
  PATH_FIELDS(buyin)
};

// Administration, bots and hand evaluation run as master. The calls that run as the user are the
// two searches for available configurations, computeStats and claimReturnedStakes.
struct DorrixPoker : ServiceApi {
  // No DefaultAppId is given here, unlike in the legal, progression and rewards services.
  static constexpr ServiceTraits Service{.Name = "poker", .Escaping = PathEscaping::Segment};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<PokerV1ConfigModel(PokerV1ConfigModel)> configCreate{this,
      {"configCreate", Post, "/poker/v1/configuration/create", {}, {201}}};
  AsMaster<PokerV1ConfigModel(IdPath)> configRetrieve{this,
      {"configRetrieve", Get, "/poker/v1/configuration/retrieve/{id}"}};
  /// A POST merges and a PUT overwrites.
  AsMaster<PokerV1ConfigModel(PokerV1ConfigModel)> configUpdateMerge{this,
      {"configUpdateMerge", Post, "/poker/v1/configuration/update"}};
  // The whole configuration has to be filled in before this call, because a field left at its
  // default, such as enable at false, is part of what overwrites the stored one.
  AsMaster<PokerV1ConfigModel(PokerV1ConfigModel)> configUpdateOverwrite{this,
      {"configUpdateOverwrite", Put, "/poker/v1/configuration/update"}};
  AsMaster<void(IdPath)> configDelete{this,
      {"configDelete", Delete, "/poker/v1/configuration/delete/{id}"}};
  // The filter goes in a single query value; this search has no separate limit and skip.
  AsMaster<PokerV1ConfigsModel()> configSearch{this,
      {"configSearch", Get, "/poker/v1/configuration/search", {"query"}}};
  // Gives the same page type as configSearch, so code that reads one can read the other, but
  // through a route of its own and with the user's access.
  AsUser<PokerV1ConfigsModel()> getAvailableTableConfig{this,
      {"getAvailableTableConfig", Get, "/poker/v1/getconfigavailable/search", {"query"}}};
  // A question sent as a POST, because the state of the hand is a nested body that would not fit
  // in a path.
  AsMaster<PokerV1BotResponseModel(PokerV1BotRequestModel)> getBotAction{this,
      {"getBotAction", Post, "/poker/v1/getbotaction"}};
  AsMaster<PokerV1BotProfileModel(BuyinPath)> getBotProfile{this,
      {"getBotProfile", Get, "/poker/v1/getbotprofile/{buyin}"}};
  // The hands go in as userHands and the winning ones come back in the same model, so a winner can
  // be matched by its userId.
  AsMaster<PokerV1HandsResponseModel(PokerV1HandsRequestModel)> getWinnerHands{this,
      {"getWinnerHands", Post, "/poker/v1/getwinnerhands"}};
  // The body is a list of users, so one call can update several players, and the answer has the
  // same shape.
  AsUser<PokerV1StatsModel(PokerV1StatsModel)> computeStats{this,
      {"computeStats", Post, "/poker/v1/statistics/update"}};
  AsMaster<PokerV1SitAndGoConfigModel(PokerV1SitAndGoConfigModel)> sitAndGoConfigCreate{this,
      {"sitAndGoConfigCreate", Post, "/poker/v1/sitandgo/configuration/create", {}, {201}}};
  AsMaster<PokerV1SitAndGoConfigModel(IdPath)> sitAndGoConfigRetrieve{this,
      {"sitAndGoConfigRetrieve", Get, "/poker/v1/sitandgo/configuration/retrieve/{id}"}};
  AsMaster<PokerV1SitAndGoConfigModel(PokerV1SitAndGoConfigModel)> sitAndGoConfigUpdate{this,
      {"sitAndGoConfigUpdate", Post, "/poker/v1/sitandgo/configuration/update"}};
  // Shares its route with sitAndGoConfigUpdate; only the verb tells the two apart, so it must not
  // be changed in one of them by copying the other.
  AsMaster<PokerV1SitAndGoConfigModel(PokerV1SitAndGoConfigModel)> sitAndGoConfigUpdateOverwrite{this,
      {"sitAndGoConfigUpdateOverwrite", Put, "/poker/v1/sitandgo/configuration/update"}};
  AsMaster<void(IdPath)> sitAndGoConfigDelete{this,
      {"sitAndGoConfigDelete", Delete, "/poker/v1/sitandgo/configuration/delete/{id}"}};
  AsMaster<PokerV1SitAndGoConfigsModel()> sitAndGoConfigSearch{this,
      {"sitAndGoConfigSearch", Get, "/poker/v1/sitandgo/configuration/search", {"query"}}};
  // The user's counterpart of sitAndGoConfigSearch, with the same page type under a different
  // route.
  AsUser<PokerV1SitAndGoConfigsModel()> getAvailableSiteAndGoConfig{this,
      {"getAvailableSiteAndGoConfig", Get, "/poker/v1/sitandgo/configuration/available/search", {"query"}}};
  /// Tells once: what it answers is not told again.
  AsUser<PokerV1ReturnedStakesModel()> claimReturnedStakes{this,
      {"claimReturnedStakes", Post, "/poker/v1/stakes/returned/claim"}};
  // Sends one event at a time and returns no model; stored events are read through
  // analyticEventSearch.
  AsMaster<void(PokerV1AnalyticEventModel)> postAnalyticEvent{this,
      {"postAnalyticEvent", Post, "/poker/v1/analytic/event/save"}};
  AsMaster<PokerV1AnalyticEventsModel()> analyticEventSearch{this,
      {"analyticEventSearch", Get, "/poker/v1/analytic/event/search", {"query"}}};
  // clang-format on
};

using DorrixPokerClient = ServiceClient<DorrixPoker>;

}  // namespace vorlix::dorrix
