/*
 * Checks the conversion of a backend record, and the slider level derived from it, without a
 * backend or a service object.
 */
#include <gmock/gmock.h>

#include "modules/sit_n_go/internal/SitNGoService.h"

namespace vorlix {
namespace {

TEST(SitNGoService, ConvertsPrizesToWholeChipsAndLevelsByBuyInAndTwoPrizes) {
  dorrix::PokerV1SitAndGoConfigModel config;
  config._id = "s";
  config.buyin = 2000;
  config.players = 5;
  // Out of order on purpose: levels must find a prize by its position. The values cover a dropped
  // fraction, the upper clamp and a negative number, which goes toward zero to -3.
  config.prizes = {{.position = 2, .value = 250.75}, {.position = 1, .value = 1e300}, {.position = 3, .value = -3.9}};
  const PokerSitNGoOptionsVO option = SitNGoService::ConvertTableConfig(config);
  ASSERT_EQ(option.Prizes.size(), 3u);
  EXPECT_EQ(option.Prizes[0].Value, 250);
  EXPECT_GT(option.Prizes[1].Value, 9'000'000'000'000'000'000);
  EXPECT_EQ(option.Prizes[2].Value, -3);

  const SitNGoSliderData level = SitNGoSliderData::From(option);
  EXPECT_EQ(level.SecondPrize, 250);
  PokerSitNGoOptionsVO withoutSecond = option;
  withoutSecond.Prizes = {{1, 10}};
  EXPECT_EQ(SitNGoSliderData::From(withoutSecond), (SitNGoSliderData{2000, 10, 0}));
  // The buy-ins are equal, yet the prizes differ, so the levels do too.
  EXPECT_FALSE(level.PokerSitNGoConfigBelongsTo(withoutSecond));
}

}  // namespace
}  // namespace vorlix
