/*
 * Runs the gigs service against scripted backend answers and a controlled clock. The fixture
 * writes bus signals, service events and fetch callbacks into one list, `events`, so a test can
 * check their order as well as their presence. Most tests load a set with `Fetch`, then end hands,
 * claim or move the clock, and look at the requests, the list and the stored preferences.
 */
#include "dorrix/core/tests/ScriptedBackend.h"
#include "modules/account/KstUser.h"
#include "modules/gigs/FetchGigsTask.h"
#include "modules/gigs/internal/GigsService.h"
#include "modules/gigs/tests/FakeAccount.h"
#include "modules/poker/PokerModel.h"
#include "modules/signals/GigSignals.h"
#include "ostrel/feature_config/FeatureConfigModel.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TestAppEvents final : IAppPausedProxy {};

/// A daily set of three gigs and a weekly one, as the challenge service describes them.
std::string Sets(std::int64_t played, std::int64_t won, std::string dailyId = "daily-1") {
  // Doubled braces are literal JSON braces; {0} and {1} are the progress of "play" and "win", and
  // {2} is the daily set's id. The milestones of "play" are out of order, and "odd" has a
  // capitalised period and no priority, which the first test relies on.
  return fmt::format(R"([
    {{"_id": "{2}", "current": "2026-03-02T10:00:00Z", "start": "2026-03-02T00:00:00Z", "end": "2026-03-03T00:00:00Z",
     "challenges": [
       {{"period": "daily", "key": "play", "description": "Play 20 hands", "targetValue": 20, "accumulate": {0},
        "priority": 1, "awardId": "a-play", "awardState": "pending", "award": {{"type": "chip", "amount": 12500}},
        "milestones": [{{"name": "20", "target": 20}}, {{"name": "5", "target": 5}}, {{"name": "10", "target": 10}}]}},
       {{"period": "daily", "key": "win", "description": "Win 2 hands", "targetValue": 2, "accumulate": {1},
        "priority": 5, "awardId": "a-win", "award": {{"type": "chip", "amount": 100}}}},
       {{"period": "Daily", "key": "odd", "description": "Not daily", "targetValue": 9, "accumulate": 0}}]}},
    {{"_id": "weekly-1", "current": "2026-03-02T10:00:00Z", "start": "2026-03-02T00:00:00Z",
     "end": "2026-03-09T00:00:00Z",
     "challenges": [{{"period": "weekly", "key": "week", "description": "Win 40", "targetValue": 40, "accumulate": 0,
                      "priority": 9}}]}}])",
                     played, won, dailyId);
}

// The shape of an answer to a reported hand: the daily set only, with just the fields that
// progress and milestones need.
std::string Status(std::int64_t played, std::int64_t won) {
  return fmt::format(R"([{{"_id": "daily-1", "challenges": [
      {{"key": "play", "targetValue": 20, "accumulate": {0}, "awardId": "a-play",
       "milestones": [{{"name": "5", "target": 5}}, {{"name": "10", "target": 10}}, {{"name": "20", "target": 20}}]}},
      {{"key": "win", "targetValue": 2, "accumulate": {1}, "awardId": "a-win"}}]}}])",
                     played, won);
}

// `service` stays empty until `Service()` is first called, so a test must call that or `Fetch`
// before it uses `service->` or `Keys()`.
class GigsServiceTest : public PlatformTest {
protected:
  GigsServiceTest() {
    config.Update(Json{{"gigs.isEnabled", true}});
    Watch<GigMilestoneAchievedSignal>("achieved");
    Watch<GigCompletedSignal>("completed");
    Watch<AllGigsCompletedSignal>("all");
    Watch<GigsConfiguredSignal>("configured");
  }

  GigsService& Service() {
    // Built on first use and then kept, so the event subscriptions are made once and each event is
    // written down once.
    if (!service) {
      service.emplace("gigs.isEnabled", bus, users, poker, backend.context, tools, authentication, preferences, loop,
                      appEvents);
      service->Init(config);
      subscriptions += service->GigsUpdated.Subscribe([this] { events.push_back("updated"); });
      subscriptions += service->MilestoneReached.Subscribe([this](const MilestoneToasterParams& toaster) {
        events.push_back(fmt::format("toaster {} {}>{}", toaster.Gig->Key(), toaster.PreviousMilestoneTarget,
                                     toaster.Milestone ? toaster.Milestone->Name : "none"));
      });
    }
    return *service;
  }

  void Fetch(std::string answer) {
    // The answer is scripted before the request that will take it.
    backend.Reply(200, std::move(answer));
    Service().RetrieveGigs(true, [this] { events.push_back("fetched"); });
    Step(3);
  }

  void EndHand(bool dealtIn, std::int64_t winnings, std::string reply, std::string handName = "Flush") {
    backend.Reply(200, std::move(reply));
    GameStateDTO state;
    // The state is set before `HandEnded` is raised, because the event carries no data and the
    // service has to read the hand from the model.
    state.dealt_into_round = dealtIn;
    state.total_winnings = winnings;
    state.hand_name = std::move(handName);
    poker.SetState(std::make_shared<GameStateDTO>(std::move(state)));
    poker.HandEnded.Raise();
    Step(3);
  }

  template <class Signal>
  void Watch(std::string name) {
    subscriptions += bus.Subscribe<Signal>([this, name = std::move(name)](const Signal&) { events.push_back(name); });
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const GigPtr& gig : service->Gigs()) keys.push_back(gig->Key());
    return keys;
  }

  dorrix::ScriptedBackend backend{*this};
  DORRIXTools tools;
  SignalBus bus;
  KstUser user;
  FakeUserService users{user};
  FakeAuthentication authentication;
  TestAppEvents appEvents;
  PokerModel poker;
  FeatureConfigModel config;
  std::vector<std::string> events;
  Subscriptions subscriptions;
  // Declared last so that it is destroyed first: it holds references to the members above.
  std::optional<GigsService> service;
};

TEST_F(GigsServiceTest, AFetchSortsTheGigsAndRecordsWhatANewSetHoldsSilently) {
  Fetch(Sets(12, 0));
  // Daily gigs come first, then weekly ones, each group by falling priority: 5 and 1, then 9 and
  // -1. "odd" is last because a period of "Daily" does not count as daily and a missing priority
  // becomes -1.
  EXPECT_THAT(Keys(), ElementsAre("win", "play", "week", "odd"));
  const IGig& play = *service->Gigs()[1];
  EXPECT_EQ(play.Type(), GigType::DAILY);
  EXPECT_EQ(service->Gigs()[3]->Type(), GigType::WEEKLY);
  EXPECT_EQ(service->Gigs()[3]->Priority(), -1);
  EXPECT_EQ(play.Number(), 1);
  EXPECT_EQ(play.Milestones().front().Target, 5);
  EXPECT_EQ(play.Reward().Amount, 12500);
  EXPECT_THAT(events, ElementsAre("updated", "configured", "fetched"));
  // Progress 12 has passed the targets 5 and 10 but not 20. Both are stored, yet `events` holds
  // neither a toaster nor an "achieved".
  EXPECT_EQ(preferences.GetString(GigsService::ReachedMilestonesKey), R"(["play:5","play:10"])");
  EXPECT_EQ(preferences.GetString(GigsService::LastGigSetsKeys), R"(["daily-1","weekly-1"])");
}

TEST_F(GigsServiceTest, AHandReportsItselfAndAnnouncesTheMilestonesItReaches) {
  Fetch(Sets(4, 0));
  events.clear();
  EndHand(true, 0, Status(12, 0), "  ");
  ASSERT_EQ(backend.requests.size(), 2u);
  // Winnings of 0 are reported as a loss, and a blank hand name as "None".
  EXPECT_EQ(backend.requests[1].Body, R"({"appId":"vlx","win":"False","hand":"None","chipsWon":0})");
  // Two milestones in one hand give one toaster, of the bigger one; no GigsUpdated follows a contribution.
  EXPECT_THAT(events, ElementsAre("achieved", "achieved", "toaster play 5>10"));
  EXPECT_EQ(service->Gigs()[1]->Progress(), 12);

  events.clear();
  EndHand(true, 3000, Status(12, 2));
  EXPECT_EQ(backend.requests[2].Body, R"({"appId":"vlx","win":"True","hand":"Flush","chipsWon":3000})");
  // A gig without milestones completes at its target, and its toaster has none.
  EXPECT_THAT(events, ElementsAre("achieved", "completed", "toaster win 0>none"));
}

TEST_F(GigsServiceTest, NoHandIsReportedWhenNotDealtInOrInATournamentOrWhenAllIsComplete) {
  Fetch(Sets(0, 0));
  // No request takes this answer. It equals the one given to the fetch below, so a leftover cannot
  // change what that fetch reads.
  EndHand(false, 100, "[]");
  poker.IsTournament = true;
  EndHand(true, 100, "[]");
  EXPECT_EQ(backend.requests.size(), 1u);

  poker.IsTournament = false;
  Fetch("[]");
  events.clear();
  EndHand(true, 100, "[]");
  // The two requests are the two fetches; the hand adds none, because an empty list counts as all
  // complete.
  EXPECT_EQ(backend.requests.size(), 2u);
  EXPECT_TRUE(service->AllGigsComplete());
  EXPECT_EQ(preferences.GetString(GigsService::ReachedMilestonesKey), R"(["[]:allDailyGigs:100%"])");
}

TEST_F(GigsServiceTest, AFailedFetchClearsTheGigsAndStillCallsBack) {
  Fetch(Sets(12, 0));
  events.clear();
  backend.Reply(404, R"({"code": 1, "message": "gone"})");
  Service().RetrieveGigs(true, [this] { events.push_back("fetched"); });
  Run(10s);
  EXPECT_THAT(service->Gigs(), IsEmpty());
  // Unlike an empty answer, a failure raises no "configured", and the stored milestones are
  // removed as well.
  EXPECT_THAT(events, ElementsAre("updated", "fetched"));
  EXPECT_FALSE(preferences.HasKey(GigsService::ReachedMilestonesKey));
  EXPECT_EQ(TestLog::Count("GigsService::RetrieveGigs - Gigs fetch failed. Check response"), 1);
}

TEST_F(GigsServiceTest, ARetrieveReusesLoadedGigsAndTheTaskParsesItsArgument) {
  Fetch(Sets(0, 0));
  FetchGigsTask task("false", Service());
  bool done = false;
  subscriptions += task.Completed.Subscribe([&](ITask&) { done = true; });
  task.Execute();
  // Holds without a step in between: with the gigs already loaded, the task completes inside
  // `Execute`.
  EXPECT_TRUE(done);
  EXPECT_EQ(backend.requests.size(), 1u);
}

TEST_F(GigsServiceTest, ClaimingTakesTheFirstFinishedGigAndMarksItClaimed) {
  Fetch(Sets(20, 2));
  std::vector<std::string> claimed;
  Service().ClaimNextReward([&](const GigPtr& gig) { claimed.push_back(gig->Key()); }, {});
  Step(3);
  Service().ClaimNextReward([&](const GigPtr& gig) { claimed.push_back(gig->Key()); }, {});
  Step(3);
  // Claims follow the order of the list, so "win" goes before "play". The weekly gigs have no
  // progress, which leaves nothing to claim afterwards.
  EXPECT_THAT(claimed, ElementsAre("win", "play"));
  EXPECT_THAT(backend.requests[1].Url, testing::EndsWith("/qa/challenge/v1/awards/claim/a-win"));
  EXPECT_FALSE(service->UnclaimedRewards());
}

TEST_F(GigsServiceTest, TheListIsFetchedAgainWhenTheNearestSetEnds) {
  Fetch(Sets(0, 0));
  backend.Reply(200, Sets(0, 0, "daily-2"));
  // The set's own clock reads 10:00 and the daily set ends at midnight, 14 hours later. One second
  // before that nothing may be fetched; the two seconds run below cross the end.
  clock.Advance(14h - 1s);
  Step();
  EXPECT_EQ(backend.requests.size(), 1u);
  Run(2s);
  EXPECT_EQ(backend.requests.size(), 2u);
}

}  // namespace
}  // namespace vorlix
