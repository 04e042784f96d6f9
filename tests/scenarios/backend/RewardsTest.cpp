// Bonuses, scratch cards, gift codes, missions and leaderboards. The clock starts on a Monday at 10:00.
#include "dorrix/bonus/DorrixBonusClient.h"
#include "dorrix/challenge/DorrixChallengeClient.h"
#include "dorrix/gift/DorrixGiftClient.h"
#include "dorrix/leaderboard/DorrixLeaderboardClient.h"
#include "tests/scenarios/backend/BackendTest.h"

namespace vorlix::dorrix {
namespace {

using testing::ElementsAre;

class RewardsTest : public BackendTest {
protected:
  ChallengeV2MyChallengeModel Mission(std::size_t set, std::size_t index) {
    return Get(challenges.myCurrentChallengeV2, me.Token).at(set).challenges.at(index);
  }

  std::vector<std::int64_t> Progress() {
    return {Mission(0, 0).accumulate, Mission(0, 1).accumulate, Mission(0, 2).accumulate, Mission(1, 0).accumulate};
  }

  void PlayHand(int chipsWon) {
    const ChallengeV1EventModel hand{{"win", chipsWon > 0 ? "True" : "False"}, {"chipsWon", chipsWon}};
    Get(challenges.contributeEventV2, hand, me.Token);
  }

  LeaderBoardV1RanksModel Ranks(const char* scope, const char* board, const char* period) {
    return Get(
        leaderboards.getRanks, RanksPath{"global-vlx", scope, board, period}, me.Token,
        QueryParams{{"limit", "50"}, {"skip", "0"}, {"projection", "{'profile.nickname':1 ,'profile.fbName':1}"}});
  }

  DorrixBonusClient bonuses{context};
  DorrixChallengeClient challenges{context};
  DorrixLeaderboardClient leaderboards{context};
};

TEST_F(RewardsTest, TheHourlyBonusPaysOnceAnHour) {
  const auto status = [&] { return Get(bonuses.getMultiBonusData, TypePath{"hourlyBonus"}, me.Token); };
  const auto claim = [&] {
    return StatusOf(bonuses.postMultiBonusClaim, PrizePath{"hourlyBonus", "instantPrize"}, me.Token);
  };
  EXPECT_TRUE(status().ready);
  EXPECT_EQ(std::pair(claim(), claim()), std::pair(200, 200));
  const BonusV1MultiBonus waiting = status();
  EXPECT_FALSE(waiting.ready);
  const std::int64_t prize = waiting.prizes.at("instantPrize")["value"].ToInt64();
  EXPECT_EQ(ChipsGained(), prize);

  Skip(59min);
  EXPECT_EQ(claim(), 409);
  clock.SetUtcNow(waiting.nextTime.Utc());
  EXPECT_TRUE(status().ready);
  EXPECT_EQ(claim(), 200);
  EXPECT_EQ(ChipsGained(), 2 * prize);
}

TEST_F(RewardsTest, TheDailyBonusFollowsTheStreak) {
  const auto multipliers = Get(bonuses.getBonusConfigByKey, KeyPath{"dailyBonus"}).value->streakMultipliers;
  ASSERT_EQ(multipliers.size(), 7u);
  const auto claim = [&] { return Get(bonuses.postSimpleBonus, TypePath{"dailyBonus"}, me.Token); };

  std::int64_t total = 0;
  for (int day = 0; day < 8; ++day) {
    const BonusV1SimpleBonus bonus = claim();
    EXPECT_EQ(std::tie(bonus.ready, bonus.streak), std::tuple(true, day + 1));
    EXPECT_EQ(bonus.awardedBonus, *bonus.bonusWon * multipliers[day % 7]);
    total += bonus.awardedBonus.value();
    EXPECT_FALSE(claim().ready);
    Skip(day == 0 ? 14h : 24h);
  }
  EXPECT_EQ(ChipsGained(), total);
  Skip(24h);
  EXPECT_EQ(claim().streak, 1);
}

TEST_F(RewardsTest, AScratchCardTakesOneTicketAndPaysWhatItShows) {
  constexpr int Tickets = 40;
  BackDoor().SetBalance(me.Id, "scratcher", Tickets);
  const Player other = SignInAsGuest("another-device");
  std::int64_t won = 0;
  for (int dealt = 1; dealt <= Tickets; ++dealt) {
    const BonusV1Scratcher card = Get(bonuses.getMyNextScratcher, me.Token);
    EXPECT_EQ(Get(bonuses.getMyNextScratcher, me.Token)._id, card._id);
    EXPECT_EQ(Balance("scratcher"), Tickets - dealt);
    EXPECT_EQ(card.metadata.at("free").ToBool(), dealt == 1);
    EXPECT_EQ(card.values.size(), 7u);
    EXPECT_EQ(std::ranges::count(card.values, *card.reward->reward / *card.multiplier), *card.isWin ? 3 : 2);

    EXPECT_EQ(StatusOf(bonuses.postBonusScratcherClaim, IdPath{card._id}, other.Token), 404);
    for (int claim = 0; claim < 2; ++claim) Get(bonuses.postBonusScratcherClaim, IdPath{card._id}, me.Token);
    if (*card.isWin) won += *card.reward->reward;
  }
  EXPECT_GT(won, 0);
  EXPECT_EQ(ChipsGained(), won);
  EXPECT_EQ(ErrorOf(bonuses.getMyNextScratcher, me.Token), 100030);
}

TEST_F(RewardsTest, AGiftCodeIsRedeemedOncePerPlayer) {
  const DorrixGiftClient gifts(context);
  const GiftV1Claimed gift = Get(gifts.claimGift, KeyPath{"Welcome"}, me.Token);
  EXPECT_EQ(StatusOf(gifts.claimGift, KeyPath{"WELCOME"}, me.Token), 409);
  EXPECT_EQ(StatusOf(gifts.claimGift, KeyPath{"no/such code"}, me.Token), 404);
  EXPECT_EQ(gift.reward->amount, ChipsGained());
  EXPECT_EQ(StatusOf(gifts.claimGift, KeyPath{"WELCOME"}, SignInAsGuest("another-device").Token), 200);
}

TEST_F(RewardsTest, HandsAdvanceMissionsAndAnEarnedAwardOutlastsItsDay) {
  PlayHand(0);
  PlayHand(60'000);
  const ChallengeV2MyChallengeModel mission = Mission(0, 2);
  const auto claim = [&] { return StatusOf(challenges.claimAward, IdPath{mission.awardId}, me.Token); };
  EXPECT_EQ(mission.milestones.back().target, mission.targetValue);
  EXPECT_EQ(claim(), 404);

  PlayHand(60'000);
  EXPECT_THAT(Progress(), ElementsAre(3, 2, mission.targetValue, 2));
  const auto today = Get(challenges.myCurrentChallengeV2, me.Token).at(0);
  clock.SetUtcNow(today.end.Utc());
  const auto tomorrow = Get(challenges.myCurrentChallengeV2, me.Token).at(0);
  EXPECT_NE(tomorrow._id, today._id);
  EXPECT_GT(tomorrow.end, tomorrow.current);
  EXPECT_THAT(Progress(), ElementsAre(0, 0, 0, 2));

  EXPECT_EQ(std::pair(claim(), claim()), std::pair(200, 200));
  EXPECT_EQ(ChipsGained(), mission.award->amount);
  EXPECT_NE(Mission(0, 2).awardState, "claimed");
  clock.SetUtcNow(today.current.Utc());
  EXPECT_EQ(Mission(0, 2).awardState, "claimed");
}

TEST_F(RewardsTest, BoardsSumHandsAndChipsAndKeepTheLargestPot) {
  for (const std::int64_t pot : {90'000'000, 5}) {
    const LeaderBoardV1UserScoresModel scores{
        {{me.Id, "hands", "global-vlx", 1}, {me.Id, "pot", "global-vlx", pot}, {me.Id, "chips", "global-vlx", pot}}};
    EXPECT_EQ(StatusOf(leaderboards.addUserScore, scores, me.Token), 200);
  }
  // The board of most chips ranks the chips that the player holds, whatever the client says it won.
  for (const auto& [board, score] :
       {std::pair<const char*, std::int64_t>{"hands", 2}, {"pot", 90'000'000}, {"chips", Balance("chip")}}) {
    const auto mine = Ranks("friends", board, "weekly").data;
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].score, score) << board;
  }

  const LeaderBoardV1RanksModel week = Ranks("all", "pot", "weekly");
  EXPECT_EQ(week.data.at(0).user.at("_id").ToString(), me.Id);
  EXPECT_EQ(week.data.at(1).position, 2);
  EXPECT_EQ(server->Handle({.Url = week.data.at(1).user.at("profile")["fbPictureUrl"].ToString()}).Status, 200);

  Skip(24h);
  EXPECT_TRUE(Ranks("friends", "pot", "now").data.empty());
  EXPECT_EQ(Ranks("all", "pot", "weekly").data.size(), week.data.size());
  clock.SetUtcNow(week.endDate.Utc());
  EXPECT_EQ(Ranks("all", "pot", "weekly").data.size(), week.data.size() - 1);
}

}  // namespace
}  // namespace vorlix::dorrix
