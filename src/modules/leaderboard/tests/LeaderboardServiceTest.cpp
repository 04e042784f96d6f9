/*
 * Runs the leaderboard service against scripted backend answers and a clock that the tests move by
 * hand. The fixture switches the feature on, then counts the period ends the service announces and
 * the queries that fail. Hands are played by setting a poker state and raising the model's event,
 * while lists are fetched by scripting an answer before asking for it. The checks read the
 * requests the backend recorded, the users handed back and the two counters.
 */
#include "dorrix/core/tests/ScriptedBackend.h"
#include "modules/account/KstUser.h"
#include "modules/gigs/tests/FakeAccount.h"
#include "modules/leaderboard/internal/LeaderboardService.h"
#include "ostrel/feature_config/FeatureConfigModel.h"

namespace vorlix {
namespace {

using testing::HasSubstr;
using testing::Not;

struct TestAppEvents final : IAppPausedProxy {};

/// A page of two players, in a period that ends `daysLeft` after the service's time of 2 March.
std::string Ranks(int daysLeft) {
  // Only these four offsets exist, and `at` throws for another. The end for 45 days is 16 April,
  // as March has 31 days.
  const std::map<int, std::string> ends{{-1, "2026-03-01"}, {2, "2026-03-04"}, {3, "2026-03-05"}, {45, "2026-04-16"}};
  return fmt::format(R"({{"currentDate": "2026-03-02T10:00:00Z", "endDate": "{}T10:00:00Z", "data": [
      {{"position": 1, "score": 900, "user": {{"_id": "r1", "profile": {{"nickname": "RiverQueen"}}}}}},
      {{"position": 2, "score": 40, "user": {{"_id": "r2"}}}}]}})",
                     ends.at(daysLeft));
}

class LeaderboardServiceTest : public PlatformTest {
protected:
  LeaderboardServiceTest() {
    // The service follows later updates of this same config too: one test switches the feature off
    // without a second `Init`.
    config.Update(Json{{"leaderboards.isEnabled", true}});
    service.Init(config);
    subscriptions += service.OnTimerFinished.Subscribe([this] { ++periodsEnded; });
  }

  // The event carries no data, so the state has to be in the model before `HandEnded` is raised.
  void EndHand(bool dealtIn, std::int64_t winnings, bool tournament = false) {
    GameStateDTO state;
    state.dealt_into_round = dealtIn;
    state.total_winnings = winnings;
    state.is_tournament = tournament;
    poker.SetState(std::make_shared<GameStateDTO>(std::move(state)));
    poker.HandEnded.Raise();
    Step(3);
  }

  // Returns an empty list when the query fails, and counts the failure. The callbacks write to a
  // local by reference, so the answer must arrive within the three steps.
  std::vector<RankedUserPtr> Query(LeaderboardType type, int amount, std::string answer) {
    backend.Reply(200, std::move(answer));
    std::vector<RankedUserPtr> users;
    service.GetRankedUsers(
        type, false, amount, [&](std::vector<RankedUserPtr> page) { users = std::move(page); }, [&] { ++failures; });
    Step(3);
    return users;
  }

  // The service is built from the members above it, so they must stay declared before it.
  // `subscriptions` comes after it and is released first.
  dorrix::ScriptedBackend backend{*this};
  DORRIXTools tools;
  KstUser user;
  FakeUserService users{user};
  FakeAuthentication authentication;
  TestAppEvents appEvents;
  PokerModel poker;
  FeatureConfigModel config;
  LeaderboardService service{
      "leaderboards.isEnabled", "global-vlx", backend.context, tools, authentication, users, poker, loop, appEvents};
  Subscriptions subscriptions;
  int periodsEnded = 0;
  int failures = 0;
};

TEST_F(LeaderboardServiceTest, AWonHandReportsThreeScoresInOneBodyAndTournamentHandsCountToo) {
  // Neither hand counts: the first was dealt in but won nothing, the second has winnings without
  // being dealt in.
  EndHand(true, 0);
  EndHand(false, 500);
  EXPECT_TRUE(backend.requests.empty());

  for (const bool tournament : {false, true}) {
    EndHand(true, 1250, tournament);
    ASSERT_FALSE(backend.requests.empty());
    EXPECT_THAT(backend.requests.back().Url, HasSubstr("leaderboard"));
    // One hand adds 1 to the hands board, and its whole winnings go to both the pot and the chips
    // boards.
    EXPECT_EQ(Json::parse(backend.requests.back().Body), Json::parse(R"({"data": [
                {"userId": "me", "item": "hands", "path": "global-vlx", "score": 1},
                {"userId": "me", "item": "pot", "path": "global-vlx", "score": 1250},
                {"userId": "me", "item": "chips", "path": "global-vlx", "score": 1250}]})"));
  }
  // Two won hands make two requests, so the three scores of a hand never travel separately.
  EXPECT_EQ(backend.requests.size(), 2u);
}

TEST_F(LeaderboardServiceTest, AQueryAsksForWholePagesOfTheChosenBoardAndPeriod) {
  // Amounts are rounded down to a multiple of 50: 120 asks for 100, and 49 asks for 0 rather than
  // for a partial page.
  const std::vector<std::pair<int, std::string>> limits{{120, "limit=100"}, {50, "limit=50"}, {49, "limit=0"}};
  for (const auto& [amount, limit] : limits) {
    Query(LeaderboardType::Pot, amount, Ranks(3));
    EXPECT_THAT(backend.requests.back().Url, HasSubstr(limit));
  }
  EXPECT_THAT(backend.requests.back().Url, HasSubstr("global-vlx/all/pot/weekly"));
  service.SetInterval(IntervalTime::Now);
  const auto page = Query(LeaderboardType::Chips, 100, Ranks(3));
  EXPECT_THAT(backend.requests.back().Url, HasSubstr("global-vlx/all/chips/now"));

  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0]->Position(), 1);
  EXPECT_EQ(page[0]->Score(), 900);
  EXPECT_EQ(page[0]->KstUser().Id(), "r1");
  EXPECT_EQ(page[0]->KstUser().Nickname(), "RiverQueen");
  // A player without a profile still has a record to show.
  EXPECT_EQ(page[1]->KstUser().Id(), "r2");
}

TEST_F(LeaderboardServiceTest, WithTheFeatureOffTheListIsEmptyAtOnceAndHandsAreNotReported) {
  config.Update(Json{{"leaderboards.isEnabled", false}});
  bool called = false;
  // No step follows this call, so the flag is set only if the callback runs before
  // `GetRankedUsers` returns.
  service.GetRankedUsers(LeaderboardType::Hands, false, 50, [&](auto page) { called = page.empty(); }, {});
  EXPECT_TRUE(called);
  EndHand(true, 100);
  EXPECT_TRUE(backend.requests.empty());
  // The switch stops the automatic report of hands but not a direct contribution, which still
  // sends its one request, here with empty callbacks.
  service.Contribute(LeaderboardType::Hands, 3, {}, {});
  Step(3);
  EXPECT_EQ(backend.requests.size(), 1u);
}

TEST_F(LeaderboardServiceTest, ThePeriodEndTimerWaitsAtMostThirtyDays) {
  Query(LeaderboardType::Hands, 50, Ranks(45));
  // The two skips stop a minute before the 30-day limit and a minute after it, which pins the
  // moment of the event.
  Skip(std::chrono::days{30} - 1min);
  EXPECT_EQ(periodsEnded, 0);
  Skip(2min);
  EXPECT_EQ(periodsEnded, 1);

  Query(LeaderboardType::Hands, 50, Ranks(2));
  Skip(std::chrono::days{2} - 1min);
  EXPECT_EQ(periodsEnded, 1);
  Skip(2min);
  EXPECT_EQ(periodsEnded, 2);
  // The timer fires once for each answer: without a new query, 40 more days bring no further
  // event.
  Skip(std::chrono::days{40});
  EXPECT_EQ(periodsEnded, 2);
}

TEST_F(LeaderboardServiceTest, AnEndedPeriodExpiresAtOnceAndSoDoesFocusBeforeAnyAnswer) {
  appEvents.AppMovedToForeground.Raise();
  EXPECT_EQ(periodsEnded, 1);
  // This end lies a day before the answer's own current date, so nothing is left to wait for.
  Query(LeaderboardType::Hands, 50, Ranks(-1));
  Step();
  EXPECT_EQ(periodsEnded, 2);

  // Focus with time left re-arms the timer rather than ending the period.
  Query(LeaderboardType::Hands, 50, Ranks(2));
  appEvents.AppMovedToForeground.Raise();
  Step();
  EXPECT_EQ(periodsEnded, 2);
  // The logout cancels the timer armed for two days, so passing that moment raises nothing.
  users.LogoutFinished.Raise();
  Skip(std::chrono::days{3});
  EXPECT_EQ(periodsEnded, 2);
}

TEST_F(LeaderboardServiceTest, AFailedQueryCallsTheErrorBranchAndKeepsTheTimes) {
  Query(LeaderboardType::Hands, 50, Ranks(2));
  // Taken before the refused query, to show that a failure leaves the end of the last good answer
  // in place.
  const UtcTime end = service.EndTime();
  backend.Reply(400, R"({"message": "refused"})");
  service.GetRankedUsers(
      LeaderboardType::Hands, false, 50, [](auto) { FAIL(); }, [&] { ++failures; });
  Step(3);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(service.EndTime(), end);
}

}  // namespace
}  // namespace vorlix
