#include "modules/hourly_bonus/FetchHourlyTask.h"
#include "modules/hourly_bonus/HourlyBonusDataModel.h"
#include "modules/hourly_bonus/internal/HourlyBonusPresenter.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

class CountingHourlyBonusService final : public IHourlyBonusService {
public:
  void GetBonusStatus(bool forceGet, Action callback, Action) override {
    // Records the flag before calling back, so the order of the list is the order of the tasks.
    forced.push_back(forceGet);
    Call(callback);
  }
  void ClaimBonus(const std::string&, Action, Action) override {}

  std::vector<bool> forced;
};

TEST(HourlyBonusTest, OnlyTrueInAnyLetterCaseForcesTheFetch) {
  CountingHourlyBonusService service;
  for (const char* const text : {"true", "TRUE", "True", "false", "yes", ""}) {
    FetchHourlyTask task(text, service);
    task.Execute();
  }
  // Texts other than "true" still reach the service, only unforced, so all six tasks leave an
  // entry.
  EXPECT_THAT(service.forced, testing::ElementsAre(true, true, true, false, false, false));
}

TEST(HourlyBonusTest, TheServerTimeRunsOnWithTheLocalClock) {
  SteppedClock clock;
  HourlyBonusDataModel model(clock);
  // The server is set 5 minutes behind the local clock, to show that the difference is kept: after
  // 90 seconds, 58.5 of the 60 minutes are left.
  const UtcTime server = clock.UtcNow() - 5min;
  model.SetCurrentTime(server);
  model.NextBonusTime = server + 60min;
  clock.Advance(90s);
  EXPECT_EQ(model.CurrentTime(), server + 90s);
  EXPECT_EQ(model.TimeLeft(), Seconds(58.5min));
}

TEST(HourlyBonusTest, TheDialogGroupsThePrizeAndCountsWholeMinutes) {
  EXPECT_EQ(HourlyBonusPresenter::NextBonusMessage(25000, 60),
            "Collect your next bonus of 25,000 FREE chips in 60 minutes.");
}

}  // namespace
}  // namespace vorlix
