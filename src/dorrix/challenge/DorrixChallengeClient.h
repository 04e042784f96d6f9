// The challenge service: challenges (the game's gigs), the events that count towards them, and their awards.
#pragma once

#include "dorrix/challenge/ChallengeModels.h"
#include "dorrix/core/ServiceClient.h"

namespace vorlix::dorrix {

// Each operation below is a member: the template argument gives its answer and what it takes, and
// its row gives the name for the log, the HTTP method, the path, the required query keys and the
// status codes that count as success. The wrapper chooses who signs. Passing this ties an
// operation to the object it is built in.
struct DorrixChallenge : ServiceApi {
  static constexpr ServiceTraits Service{.Name = "challenge"};
  using ServiceApi::ServiceApi;

  // clang-format off
  AsMaster<ChallengeV2SettingsModel(ChallengeV2SettingsModel)> settingsCreateV2{this,
      {"settingsCreateV2", Post, "/challenge/v2/settings/create", {}, {201}}};
  // Version 1 settings are a single record, so no id is taken, while version 2 picks one by its
  // id.
  AsMaster<ChallengeV1SettingsModel()> settingsRetrieve{this,
      {"settingsRetrieve", Get, "/challenge/v1/settings/retrieve"}};
  // The member id of the IdPath fills {id}. When it is null the reason is logged, nothing is sent
  // and the handler is not called.
  AsMaster<ChallengeV2SettingsModel(IdPath)> settingsRetrieveV2{this,
      {"settingsRetrieveV2", Get, "/challenge/v2/settings/retrieve/{id}"}};
  AsMaster<ChallengeV1SettingsModel(ChallengeV1SettingsModel)> settingsUpdate{this,
      {"settingsUpdate", Put, "/challenge/v1/settings/update"}};
  AsMaster<ChallengeV2SettingsModel(ChallengeV2SettingsModel)> settingsUpdateV2{this,
      {"settingsUpdateV2", Put, "/challenge/v2/settings/update"}};
  // There is no model to read, so the outcome shows in the status alone.
  AsMaster<void(IdPath)> settingsDeleteV2{this,
      {"settingsDeleteV2", Delete, "/challenge/v2/settings/delete/{id}"}};
  // The key has to be present but may be empty: ?query= passes the check, while leaving it out
  // stops the request before it is sent.
  AsMaster<ChallengeV2SearchSettingsModel()> settingsSearchV2{this,
      {"settingsSearchV2", Get, "/challenge/v2/settings/search", {"query"}}};
  AsUser<ChallengeV1SettingsModel()> mySettingsRetrieve{this,
      {"mySettingsRetrieve", Get, "/challenge/v1/settings/my"}};
  AsUser<ChallengeV2MySettingsModel()> mySettingsRetrieveV2{this,
      {"mySettingsRetrieveV2", Get, "/challenge/v2/settings/my"}};
  // Success is 201 here: an answer with 200 would be logged as a failure and its model left
  // unread.
  AsMaster<ChallengeV1ChallengeModel(ChallengeV1ChallengeModel)> challengeCreate{this,
      {"challengeCreate", Post, "/challenge/v1/challenge/create", {}, {201}}};
  AsMaster<ChallengeV2ChallengeModel(ChallengeV2ChallengeModel)> challengeCreateV2{this,
      {"challengeCreateV2", Post, "/challenge/v2/challenge/create", {}, {201}}};
  AsMaster<ChallengeV1ChallengeModel(IdPath)> challengeRetrieve{this,
      {"challengeRetrieve", Get, "/challenge/v1/challenge/retrieve/{id}"}};
  AsMaster<ChallengeV2ChallengeModel(IdPath)> challengeRetrieveV2{this,
      {"challengeRetrieveV2", Get, "/challenge/v2/challenge/retrieve/{id}"}};
  /// A POST merges and a PUT overwrites.
  AsMaster<ChallengeV1ChallengeModel(ChallengeV1ChallengeModel)> challengeUpdateMerge{this,
      {"challengeUpdateMerge", Post, "/challenge/v1/challenge/update"}};
  // Path and body are the same as for challengeUpdateOverwriteV2. The method alone decides between
  // merging and overwriting, so mixing up the two still gives a valid request with another effect.
  AsMaster<ChallengeV2ChallengeModel(ChallengeV2ChallengeModel)> challengeUpdateMergeV2{this,
      {"challengeUpdateMergeV2", Post, "/challenge/v2/challenge/update"}};
  // Needs a whole model, such as one from challengeRetrieve with a member changed, since
  // overwriting does not keep what the model lacks.
  AsMaster<ChallengeV1ChallengeModel(ChallengeV1ChallengeModel)> challengeUpdateOverwrite{this,
      {"challengeUpdateOverwrite", Put, "/challenge/v1/challenge/update"}};
  AsMaster<ChallengeV2ChallengeModel(ChallengeV2ChallengeModel)> challengeUpdateOverwriteV2{this,
      {"challengeUpdateOverwriteV2", Put, "/challenge/v2/challenge/update"}};
  AsMaster<void(IdPath)> challengeDelete{this,
      {"challengeDelete", Delete, "/challenge/v1/challenge/delete/{id}"}};
  // Signed as the player, unlike challengeRetrieve, so definitions can be read this way without
  // the master secret.
  AsUser<ChallengeV1ChallengesModel()> challengeSearch{this,
      {"challengeSearch", Get, "/challenge/v1/challenge/search", {"query"}}};
  AsUser<ChallengeV2ChallengesModel()> challengeSearchV2{this,
      {"challengeSearchV2", Get, "/challenge/v2/challenge/search", {"query"}}};
  AsMaster<ChallengeV1MetricModel(ChallengeV1MetricModel)> metricCreate{this,
      {"metricCreate", Post, "/challenge/v1/metric/create", {}, {201}}};
  AsMaster<ChallengeV1MetricModel(IdPath)> metricRetrieve{this,
      {"metricRetrieve", Get, "/challenge/v1/metric/retrieve/{id}"}};
  AsMaster<ChallengeV1MetricModel(ChallengeV1MetricModel)> metricUpdateMerge{this,
      {"metricUpdateMerge", Post, "/challenge/v1/metric/update"}};
  AsMaster<ChallengeV1MetricModel(ChallengeV1MetricModel)> metricUpdateOverwrite{this,
      {"metricUpdateOverwrite", Put, "/challenge/v1/metric/update"}};
  AsMaster<void(IdPath)> metricDelete{this,
      {"metricDelete", Delete, "/challenge/v1/metric/delete/{id}"}};
  AsUser<ChallengeV1MetricsModel()> metricSearch{this,
      {"metricSearch", Get, "/challenge/v1/metric/search", {"query"}}};
  AsUser<ChallengeV1MyCurrentChallengeModel()> myCurrentChallenge{this,
      {"myCurrentChallenge", Get, "/challenge/v1/challenge/my"}};
  AsUser<ChallengeV2MyCurrentChallengeModel()> myCurrentChallengeV2{this,
      {"myCurrentChallengeV2", Get, "/challenge/v2/challenge/my"}};
  // The body is a free map, so its keys are not checked here. The answer holds statuses without
  // names or awards, to be matched by key with what myCurrentChallenge gave.
  AsUser<ChallengeV1EventResponseModel(ChallengeV1EventModel)> contributeEvent{this,
      {"contributeEvent", Post, "/challenge/v1/contribute"}};
  // Takes the same body as contributeEvent but answers with a vector of sets, so a caller has to
  // look through them for a key.
  AsUser<ChallengeV2EventResponseModel(ChallengeV1EventModel)> contributeEventV2{this,
      {"contributeEventV2", Post, "/challenge/v2/contribute"}};
  AsMaster<void(IdPath)> progressDelete{this,
      {"progressDelete", Delete, "/challenge/v1/progress/delete/{id}"}};
  // Answers with a plain vector rather than a SearchPage, and requires no query.
  AsUser<ChallengeV1MyAwardsModel()> myAwards{this,
      {"myAwards", Get, "/challenge/v1/awards/pendings"}};
  /// A GET that changes the player's state.
  AsUser<void(IdPath)> claimAward{this,
      {"claimAward", Get, "/challenge/v1/awards/claim/{id}"}};
  // clang-format on
};

using DorrixChallengeClient = ServiceClient<DorrixChallenge>;

}  // namespace vorlix::dorrix
