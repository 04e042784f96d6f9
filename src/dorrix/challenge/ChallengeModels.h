// The bodies that the challenge service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

/// `type` is the currency.
struct ChallengeV1AwardModel {
  Text type;
  std::int64_t amount = 0;
  // The member names double as the JSON keys, so renaming a member here changes what goes over the
  // wire.
  JSON_FIELDS(type, amount)
};

// A named target value. The definitions, the player's challenges and the statuses after an event
// hold lists of it in both versions, so a change here reaches all of those.
struct ChallengeV1MilestoneModel {
  Text name;
  std::int64_t target = 0;
  JSON_FIELDS(name, target)
};

/// `accumulate` is the player's progress. The `period` "daily" marks a daily challenge, any other a weekly one.
struct ChallengeV2MyChallengeModel {
  Text period;
  Text key;
  Text name;
  Text description;
  // May be empty, so test it before reading the amount.
  Nullable<ChallengeV1AwardModel> award;
  Text eventKey;
  Text eventOperation;
  Text metricKey;
  std::int64_t targetValue = 0;
  // Counts towards targetValue: 4 of 10 leaves 6. In a freshly built model both are 0, so a bare
  // accumulate >= targetValue already holds there.
  std::int64_t accumulate = 0;
  Text awardId;
  Text awardState;
  Text gameId;
  Text gameEventData;
  Map images;
  // No value and 0 are different here, unlike in the definition's plain int, whose 0 also stands
  // for a priority that was not set.
  std::optional<int> priority;
  bool locked = false;
  bool bonus = false;
  List<ChallengeV1MilestoneModel> milestones;
  JSON_FIELDS(period, key, name, description, award, eventKey, eventOperation, metricKey, targetValue, accumulate,
              awardId, awardState, gameId, gameEventData, images, priority, locked, bonus, milestones)
};

/// One set of challenges; `current` is the service's time when it answered.
struct ChallengeV2MyCurrentChallengeItemModel {
  Text _id;
  Text uid;
  // Measuring the time left from here keeps a wrong device clock out of it: a current of 12:00 and
  // an end of 18:00 leave six hours.
  IsoTime current;
  IsoTime start;
  IsoTime end;
  Text type;
  List<ChallengeV2MyChallengeModel> challenges;
  JSON_FIELDS(_id, uid, current, start, end, type, challenges)
};

using ChallengeV2MyCurrentChallengeModel = std::vector<ChallengeV2MyCurrentChallengeItemModel>;
using ChallengeV1EventModel = JsonMap;

// Progress without anything to show: name, description, award and images are absent. A caller that
// wants them has to find the challenge with the same key among those it fetched earlier.
struct ChallengeV1MyChallengeStatusModel {
  Text key;
  std::int64_t targetValue = 0;
  std::int64_t accumulate = 0;
  Text awardId;
  Text awardState;
  bool locked = false;
  bool bonus = false;
  List<ChallengeV1MilestoneModel> milestones;
  JSON_FIELDS(key, targetValue, accumulate, awardId, awardState, locked, bonus, milestones)
};

/// The progress of one set after an event.
struct ChallengeV2EventResponseItemsModel {
  Text _id;
  Text uid;
  IsoTime current;
  IsoTime start;
  IsoTime end;
  Text type;
  // Statuses, not full challenges. Version 2 shares this model with version 1, and it has no
  // period.
  List<ChallengeV1MyChallengeStatusModel> challenges;
  JSON_FIELDS(_id, uid, current, start, end, type, challenges)
};

using ChallengeV2EventResponseModel = std::vector<ChallengeV2EventResponseItemsModel>;

/// A challenge's definition.
struct ChallengeV2ChallengeModel {
  Text _id;
  Text type;
  Text key;
  Text name;
  Text description;
  Nullable<ChallengeV1AwardModel> award;
  std::int64_t targetValue = 0;
  // The definition has this one member where the player's models spell out metricKey, eventKey and
  // eventOperation.
  Text targetMetric;
  Text gameId;
  Text gameEventData;
  Map images;
  int priority = 0;
  Text state;
  IsoTime start;
  IsoTime end;
  List<ChallengeV1MilestoneModel> milestones;
  JSON_FIELDS(_id, type, key, name, description, award, targetValue, targetMetric, gameId, gameEventData, images,
              priority, state, start, end, milestones)
};

using ChallengeV2ChallengesModel = SearchPage<ChallengeV2ChallengeModel>;

// Binds an event's key and operation to a key of its own; the player's challenges repeat that pair
// beside their metricKey.
struct ChallengeV1MetricModel {
  Text _id;
  Text key;
  Text description;
  Text eventKey;
  Text eventOperation;
  JSON_FIELDS(_id, key, description, eventKey, eventOperation)
};

using ChallengeV1MetricsModel = SearchPage<ChallengeV1MetricModel>;

struct ChallengeV2SettingsDataModel {
  Text type;
  // Whole seconds: a day is 86400 and a week 604800.
  std::int64_t challengeDurationSeconds = 0;
  int unlockedChallenges = 0;
  int lockedChallenges = 0;
  // Starts false, so a model built for settingsCreateV2 has to set it to carry true.
  bool enable = false;
  JSON_FIELDS(type, challengeDurationSeconds, unlockedChallenges, lockedChallenges, enable)
};

struct ChallengeV2SettingsModel {
  Text _id;
  // Can be empty even when the settings themselves came, so it needs a test of its own.
  Nullable<ChallengeV2SettingsDataModel> data;
  Text user;
  IsoTime created;
  IsoTime updated;
  JSON_FIELDS(_id, data, user, created, updated)
};

using ChallengeV2MySettingsItemModel = ChallengeV2SettingsModel;
using ChallengeV2MySettingsModel = std::vector<ChallengeV2MySettingsItemModel>;
using ChallengeV2SearchSettingsModel = SearchPage<ChallengeV2SettingsModel>;

// Only the operations of version 1 carry the models below.

struct ChallengeV1MyChallengeModel {
  // The members are those of ChallengeV2MyChallengeModel less period, so nothing here tells a
  // daily challenge from a weekly one.
  Text key;
  Text name;
  Text description;
  Nullable<ChallengeV1AwardModel> award;
  Text eventKey;
  Text eventOperation;
  Text metricKey;
  std::int64_t targetValue = 0;
  std::int64_t accumulate = 0;
  Text awardId;
  Text awardState;
  Text gameId;
  Text gameEventData;
  Map images;
  std::optional<int> priority;
  bool locked = false;
  bool bonus = false;
  List<ChallengeV1MilestoneModel> milestones;
  JSON_FIELDS(key, name, description, award, eventKey, eventOperation, metricKey, targetValue, accumulate, awardId,
              awardState, gameId, gameEventData, images, priority, locked, bonus, milestones)
};

// Version 1 gives a single set as one object without a type, where version 2 gives a vector of
// sets that carry one.
struct ChallengeV1MyCurrentChallengeModel {
  Text _id;
  Text uid;
  IsoTime current;
  IsoTime start;
  IsoTime end;
  List<ChallengeV1MyChallengeModel> challenges;
  JSON_FIELDS(_id, uid, current, start, end, challenges)
};

// The envelope of ChallengeV1MyCurrentChallengeModel, but around statuses: it can update a set
// fetched earlier, not replace it.
struct ChallengeV1EventResponseModel {
  Text _id;
  Text uid;
  IsoTime current;
  IsoTime start;
  IsoTime end;
  List<ChallengeV1MyChallengeStatusModel> challenges;
  JSON_FIELDS(_id, uid, current, start, end, challenges)
};

/// An award that waits to be claimed.
struct ChallengeV1MyAwardModel {
  Text _id;
  Text uid;
  Text state;
  Text key;
  Text name;
  Text metricKey;
  Text description;
  Text gameId;
  Nullable<ChallengeV1AwardModel> award;
  Map images;
  JSON_FIELDS(_id, uid, state, key, name, metricKey, description, gameId, award, images)
};

using ChallengeV1MyAwardsModel = std::vector<ChallengeV1MyAwardModel>;

// The members of ChallengeV2ChallengeModel without its type, which a definition copied from
// version 2 therefore loses.
struct ChallengeV1ChallengeModel {
  Text _id;
  Text key;
  Text name;
  Text description;
  Nullable<ChallengeV1AwardModel> award;
  std::int64_t targetValue = 0;
  Text targetMetric;
  Text gameId;
  Text gameEventData;
  Map images;
  int priority = 0;
  Text state;
  IsoTime start;
  IsoTime end;
  List<ChallengeV1MilestoneModel> milestones;
  JSON_FIELDS(_id, key, name, description, award, targetValue, targetMetric, gameId, gameEventData, images, priority,
              state, start, end, milestones)
};

using ChallengeV1ChallengesModel = SearchPage<ChallengeV1ChallengeModel>;

// Lacks the type and the enable of version 2, so these settings cannot say which kind of set they
// are for.
struct ChallengeV1SettingsDataModel {
  std::int64_t challengeDurationSeconds = 0;
  int unlockedChallenges = 0;
  int lockedChallenges = 0;
  JSON_FIELDS(challengeDurationSeconds, unlockedChallenges, lockedChallenges)
};

struct ChallengeV1SettingsModel {
  Text _id;
  Nullable<ChallengeV1SettingsDataModel> data;
  Text user;
  IsoTime created;
  IsoTime updated;
  JSON_FIELDS(_id, data, user, created, updated)
};

}  // namespace vorlix::dorrix
