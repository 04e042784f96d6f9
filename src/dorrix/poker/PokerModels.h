// The bodies that the poker service takes and gives.
#pragma once

#include "dorrix/json/JsonModel.h"

namespace vorlix::dorrix {

using PokerV1MapModel = JsonMap;

// Shared by ring tables and sit-and-go tables, so a field added here reaches both configurations.
struct PokerV1SpeedValuesModel {
  int turnTimeout = 0;
  JSON_FIELDS(turnTimeout)
};

/// The range of a buy-in.
struct PokerV1MarginsModel {
  // Both ends start at 0, so a range that was never filled in reads as 0 to 0.
  double min = 0;
  double max = 0;
  JSON_FIELDS(min, max)
};

// The entries of leave and join are free-form maps: their keys are not checked by the type, and a
// reader has to allow for a missing one.
struct PokerV1BehaviorModel {
  int humanPlayers = 0;
  List<PokerV1MapModel> leave;
  List<PokerV1MapModel> join;
  JSON_FIELDS(humanPlayers, leave, join)
};

struct PokerV1BotsModel {
  int quantity = 0;
  List<PokerV1MapModel> personality;
  // Can be absent even when quantity is above 0, so check it before reading humanPlayers.
  Nullable<PokerV1BehaviorModel> behavior;
  JSON_FIELDS(quantity, personality, behavior)
};

/// A ring table.
struct PokerV1ConfigModel {
  Text _id;
  Text name;
  int players = 0;
  double rake = 0;
  Text speedMode;
  // Null and a present object with turnTimeout 0 are different states; test for null first.
  Nullable<PokerV1SpeedValuesModel> speedValues;
  double bigBlind = 0;
  // A ring table takes a range here, while a sit-and-go has a single whole amount under the same
  // name.
  Nullable<PokerV1MarginsModel> buyin;
  Text pokerMode;
  Text bettingStructure;
  bool enable = false;
  Nullable<PokerV1BotsModel> bots;
  // A field has to be declared above and named in this list as well; the two must be kept in step.
  JSON_FIELDS(_id, name, players, rake, speedMode, speedValues, bigBlind, buyin, pokerMode, bettingStructure, enable,
              bots)
};

using PokerV1ConfigsModel = SearchPage<PokerV1ConfigModel>;

// The value is fractional while the position is whole, so do not round a prize when copying it.
struct PokerV1PrizesModel {
  int position = 0;
  double value = 0;
  JSON_FIELDS(position, value)
};

// Each entry carries its own level, so a reader need not rely on the order of the list. The
// amounts are whole numbers here, unlike the bigBlind of the configurations.
struct PokerV1BlindsModel {
  int smallBlind = 0;
  int bigBlind = 0;
  int ante = 0;
  int level = 0;
  JSON_FIELDS(smallBlind, bigBlind, ante, level)
};

struct PokerV1SitAndGoConfigModel {
  Text _id;
  Text name;
  int players = 0;
  Text speedMode;
  Nullable<PokerV1SpeedValuesModel> speedValues;
  double bigBlind = 0;
  // A whole number, not the nullable range of PokerV1ConfigModel, so code for the two kinds of
  // table cannot share its buy-in handling.
  int buyin = 0;
  Text pokerMode;
  Text bettingStructure;
  bool enable = false;
  int timeToNextLevel = 0;
  int timeExtension = 0;
  int initialChips = 0;
  List<PokerV1PrizesModel> prizes;
  // The blinds of the levels stand beside the configuration's own bigBlind; nothing in this type
  // keeps the two in agreement.
  List<PokerV1BlindsModel> blinds;
  JSON_FIELDS(_id, name, players, speedMode, speedValues, bigBlind, buyin, pokerMode, bettingStructure, enable,
              timeToNextLevel, timeExtension, initialChips, prizes, blinds)
};

using PokerV1SitAndGoConfigsModel = SearchPage<PokerV1SitAndGoConfigModel>;

struct PokerV1ActionsModel {
  Text action;
  double amount = 0;
  JSON_FIELDS(action, amount)
};

// Groups actions by seat number and not by user id, so the caller must keep its own link from seat
// to player.
struct PokerV1PlayerActionsModel {
  int seat = 0;
  List<PokerV1ActionsModel> actions;
  JSON_FIELDS(seat, actions)
};

// The whole state that getBotAction sends for one decision. Amounts are doubles, so compare them
// with care after arithmetic.
struct PokerV1HandModel {
  double blind = 0;
  double stack = 0;
  double bet = 0;
  double alreadyBet = 0;
  double pot = 0;
  int players = 0;
  List<std::string> cards;
  List<std::string> community;
  List<PokerV1PlayerActionsModel> actions;
  Text pokerMode;
  JSON_FIELDS(blind, stack, bet, alreadyBet, pot, players, cards, community, actions, pokerMode)
};

struct PokerV1BotRequestModel {
  Text personality;
  // Nothing here forces a hand to be set, so the caller fills it before asking for an action.
  Nullable<PokerV1HandModel> hand;
  JSON_FIELDS(personality, hand)
};

struct PokerV1BotResponseModel {
  double amount = 0;
  Text action;
  JSON_FIELDS(amount, action)
};

struct PokerV1BotProfileModel {
  // The profile's keys are not fixed by this type, so look each one up and allow for its absence.
  Map profile;
  JSON_FIELDS(profile)
};

/// The service spells `comunityCards` with one "m" here.
struct PokerV1UserHandModel {
  Text userId;
  List<std::string> cards;
  List<std::string> comunityCards;
  List<std::string> bestCombination;
  Text hand;
  // Optional, so a hand without a score can be told from one that scored 0. The same model serves
  // for the hands sent and the winners returned.
  std::optional<int> score;
  JSON_FIELDS(userId, cards, comunityCards, bestCombination, hand, score)
};

// The shared cards are spelled with two "m" at this level and with one inside each user hand, so
// one request holds both spellings.
struct PokerV1HandsRequestModel {
  List<std::string> communityCards;
  List<PokerV1UserHandModel> userHands;
  JSON_FIELDS(communityCards, userHands)
};

struct PokerV1HandsResponseModel {
  // A list, because a pot can be split: two equal best hands give two winners.
  List<PokerV1UserHandModel> winners;
  JSON_FIELDS(winners)
};

struct PokerV1UserStatsModel {
  Text userId;
  std::optional<int> ringGamePlayedHands;
  // Chip sums are 64-bit, as they can pass the 2,147,483,647 that an int holds, while counts of
  // hands stay int.
  std::optional<std::int64_t> ringGameWageredChips;
  // Starts at 0 and is not optional, so unlike its neighbours it cannot show that the value is
  // unknown.
  int handsPlayedTotal = 0;
  std::optional<int> handsPlayedSinceLastPurchase;
  std::optional<int> handsWonTotal;
  std::optional<std::int64_t> sngBuyingChips;
  std::optional<int> sngPlayedHands;
  std::optional<int> sngWins;
  std::optional<int> bestWinningHandValue;
  Text bestWinningHand;
  std::optional<std::int64_t> largestPotWon;
  std::optional<std::int64_t> highestChipBalance;
  std::optional<int> tournamentWinnings;
  std::optional<double> virtualRake;
  JSON_FIELDS(userId, ringGamePlayedHands, ringGameWageredChips, handsPlayedTotal, handsPlayedSinceLastPurchase,
              handsWonTotal, sngBuyingChips, sngPlayedHands, sngWins, bestWinningHandValue, bestWinningHand,
              largestPotWon, highestChipBalance, tournamentWinnings, virtualRake)
};

struct PokerV1StatsModel {
  List<PokerV1UserStatsModel> users;
  JSON_FIELDS(users)
};

/// Chips that a restart of the servers gave back from the player's open seats, since the game last asked; 0 when none.
struct PokerV1ReturnedStakesModel {
  std::int64_t chips = 0;
  JSON_FIELDS(chips)
};

struct PokerV1AnalyticEventModel {
  Text eventGroup;
  Text eventCode;
  Text eventSubCode;
  // Free-form attributes, so an event can gain a detail without a change to this type.
  Map eventAttributes;
  JSON_FIELDS(eventGroup, eventCode, eventSubCode, eventAttributes)
};

using PokerV1AnalyticEventsModel = SearchPage<PokerV1AnalyticEventModel>;

}  // namespace vorlix::dorrix
