#include <gmock/gmock.h>

#include "debug/mocks/LeaderboardServiceMock.h"
#include "modules/account/KstUser.h"
#include "modules/gigs/tests/FakeAccount.h"
#include "ostrel/utils/AppEventsProxy.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

struct TestAppEvents final : IAppPausedProxy {};

class LeaderboardServiceMockTest : public PlatformTest {
protected:
  LeaderboardServiceMockTest() {
    me.SetId("me");
    ended = board.OnTimerFinished.Subscribe([this] { ++periodsEnded; });
  }

  std::vector<RankedUserPtr> Page(int amount) {
    std::vector<RankedUserPtr> page;
    board.GetRankedUsers(LeaderboardType::Pot, true, amount,
                         [&](std::vector<RankedUserPtr> got) { page = std::move(got); }, {});
    return page;
  }

  KstUser me;
  FakeUserService users{me};
  FakeAuthentication authentication;
  TestAppEvents appEvents;
  LeaderboardServiceMock board{"leaderboards.isEnabled",
                               "global-vlx",
                               "http://127.0.0.1/face.png",
                               users.model,
                               users,
                               authentication,
                               loop,
                               appEvents};
  int periodsEnded = 0;
  Subscription ended;
};

TEST_F(LeaderboardServiceMockTest, APageHoldsTheMadeUpPlayersAndThenTheLocalOneFarBelow) {
  const auto page = Page(30);
  ASSERT_EQ(page.size(), 31u);
  std::set<std::string> pictures;
  for (int i = 0; i < 30; ++i) {
    const RankedUserPtr& row = page[static_cast<std::size_t>(i)];
    const auto& user = dynamic_cast<const KstUser&>(row->KstUser());
    EXPECT_EQ(user.Id(), "B" + std::to_string(i));
    EXPECT_EQ(row->Position(), i + 1);
    EXPECT_EQ(row->Score(), 10000 - 100 * i);
    EXPECT_EQ(user.Nickname(), "RiverRat" + std::to_string(i));
    EXPECT_EQ(user.Progressions().value_or(ProgressionsDTO{}).Level, std::to_string(100 - i));
    pictures.insert(user.PictureUrl());
  }
  EXPECT_EQ(pictures.size(), 30u) << "every player's picture address differs";
  const RankedUserPtr& mine = page.back();
  EXPECT_EQ(mine->KstUser().Id(), "me");
  EXPECT_EQ(mine->Position(), 285);
  EXPECT_EQ(mine->Score(), 245);
  EXPECT_EQ(Page(0).size(), 1u);
}

TEST_F(LeaderboardServiceMockTest, ThePeriodEndsFiveDaysAfterAPageUnlessThePlayerLogsOut) {
  Page(3);
  EXPECT_EQ(board.EndTime() - board.CurrentTime(), std::chrono::days{5});
  Skip(std::chrono::days{5} - 1min);
  Step();
  EXPECT_EQ(periodsEnded, 0);
  Skip(2min);
  Step();
  EXPECT_EQ(periodsEnded, 1);

  Page(3);
  users.LogoutFinished.Raise();
  Skip(std::chrono::days{6});
  Step();
  EXPECT_EQ(periodsEnded, 1);
  EXPECT_THROW(board.Contribute(LeaderboardType::Hands, 1, {}, {}), std::logic_error);
}

}  // namespace
}  // namespace vorlix
