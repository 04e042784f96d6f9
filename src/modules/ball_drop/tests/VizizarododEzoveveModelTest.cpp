/*
 * Runs the model against real preferences, a clock set by hand and a gold balance, and records
 * what it publishes. The cases follow the first launch, the change of day, the limits on stored
 * values and the path from a drop to its prize. Because state lives in the preferences, a test
 * must create the model before it changes tiers or drops: construction may reset them.
 */
#include "modules/ball_drop/internal/VizizarododEzoveveModel.h"
#include "ostrel/balance/BalanceModel.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::Pair;

class VizizarododEzoveveModelTest : public PlatformTest {
protected:
  VizizarododEzoveveModelTest() {
    // With no gold, the free drop is the sole way to play until a test sets a balance.
    balances.SetBalance(0, KSTBalanceType::GOLD);
    // An hour ahead of UTC, so that local and UTC midnight differ and a mix-up of the two would
    // show.
    clock.SetZone("Europe/Madrid", 1h);
  }

  std::unique_ptr<VizizarododEzoveveModel> Create() {
    auto made = std::make_unique<VizizarododEzoveveModel>(
        preferences, clock, balances,
        PublishMMDropRequestedSignal{
            {[this](int drops, int tier, std::int64_t jackpot, std::int64_t max, std::int64_t min, double) {
              dropReports.push_back({drops, tier, jackpot, max, min});
            }}},
        PublishMMCollectedSignal{{[this](std::int64_t coins, int, int tier, std::int64_t, std::int64_t, std::int64_t,
                                         double) { collected.emplace_back(coins, tier); }}},
        PublishMMConfigSignal{});
    return made;
  }

  BalanceModel balances{BalanceConfig{{.DefaultId = KSTBalanceType::CHIP}}};
  // Drops, tier, jackpot, highest and lowest base prize of each report; the time to reset is left
  // out because it depends on the clock.
  std::vector<std::array<std::int64_t, 5>> dropReports;
  std::vector<std::pair<std::int64_t, int>> collected;
};

TEST_F(VizizarododEzoveveModelTest, TheFirstLaunchGrantsAFreeDropAtTheFirstTier) {
  auto model = Create();
  EXPECT_EQ(model->FreeDrops(), 1);
  EXPECT_EQ(model->TierIndex(), 0);
  EXPECT_TRUE(model->UserCanDrop());
  EXPECT_LT(VizizarododEzoveveModel::DecodeResetDay(preferences.GetString("KEY_MACHINE_RESET")), clock.UtcNow());
  // The mark of a local time is the top bit, which makes the stored number negative.
  EXPECT_EQ(preferences.GetString("KEY_MACHINE_RESET").front(), '-');
  // Local midnight is 23:00 UTC the day before, in a zone an hour ahead.
  EXPECT_EQ(VizizarododEzoveveModel::DecodeResetDay(preferences.GetString("KEY_MACHINE_RESET")),
            UtcTime{std::chrono::sys_days{2026y / 3 / 1} + 23h});
}

TEST_F(VizizarododEzoveveModelTest, TheFreeDropComesBackAtTheFirstCheckAfterLocalMidnight) {
  auto model = Create();
  model->SetFreeDrops(0);
  model->SaveTierIndex(3);
  int resets = 0;
  const Subscription counting = model->ProgressReset.Subscribe([&] { ++resets; });

  // 10:00 UTC is 11:00 here: 12 h 59 min later it is 23:59, still the same day.
  clock.Advance(12h + 59min);
  model->CheckForReset();
  EXPECT_EQ(resets, 0);
  EXPECT_GT(model->TimeUntilReset(), 0s);

  // Now 00:01 local time. The time left is negative although no check has run yet.
  clock.Advance(2min);
  EXPECT_LT(model->TimeUntilReset(), 0s);
  // Thirty hours on it is 06:01 a day later. Two midnights have gone by, yet the checks that
  // follow must grant one reset between them.
  clock.Advance(30h);
  model->CheckForReset();
  model->CheckForReset();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(model->FreeDrops(), 1);
  EXPECT_EQ(model->TierIndex(), 0);
  using Hours = std::chrono::duration<double, std::ratio<3600>>;
  // From 06:01 to the next midnight there are 17 hours and 59 minutes.
  EXPECT_NEAR(Hours(model->TimeUntilReset()).count(), 17 + 59 / 60.0, 0.01);
}

TEST_F(VizizarododEzoveveModelTest, TheTierIsStoredUpToFourButReadAsTheLast) {
  auto model = Create();
  // The table has four tiers, so 7 is cut to 4, one past the last index.
  model->SaveTierIndex(7);
  EXPECT_EQ(model->TierIndex(), 4);
  model->SetFreeDrops(-3);
  EXPECT_EQ(model->FreeDrops(), 0);
  balances.SetBalance(12, KSTBalanceType::GOLD);
  model->DropBall();
  // The 12 drops are all paid ones. The stored index 4 is read as 3 and reported as tier 4, with
  // the last row's prizes.
  EXPECT_THAT(dropReports, ElementsAre(std::array<std::int64_t, 5>{12, 4, 350000, 70000, 2000}));
}

TEST_F(VizizarododEzoveveModelTest, ADropReportsTheTierBeforeItsRiseAndAForcedJackpotLastsUntilTheTiersAreRebuilt) {
  auto model = Create();
  balances.SetBalance(12, KSTBalanceType::GOLD);
  model->SetFreeDrops(0);
  std::array<float, 6> handed{};
  // The handler copies the weights, so the later rebuild of the tiers cannot alter what was handed
  // out.
  const Subscription asking = model->DropMedallionRequested.Subscribe([&](const auto& chances) { handed = chances; });
  model->DropBall();
  EXPECT_THAT(dropReports, ElementsAre(std::array<std::int64_t, 5>{12, 1, 70000, 20000, 200}));
  model->SaveTierIndex(1);
  model->ReportPrizeReached(MachinePrize(model->TierData()[0], 5));
  // The prize is the first tier's, 70000 and 20000, but the tier reported is the second, since the
  // index had already been raised.
  EXPECT_THAT(collected, ElementsAre(Pair(90000, 2)));

  model->SetForceJackpot(true);
  model->DropBall();
  EXPECT_FLOAT_EQ(handed[5], 1);
  model->GetGameData({});
  // The second tier is the one whose weight was raised to 1 by the forced drop.
  EXPECT_FLOAT_EQ(model->TierData()[1].Chances[5], 0.01f);
}

TEST(MachinePrizeTest, TheJackpotAlsoPaysTheLargestBasePrize) {
  const VizizarododEzoveveTierData first{.Rewards = {5000, 500, 5000, 200, 20000, 70000}};
  const VizizarododEzoveveTierData last{.Rewards = {40000, 5000, 20000, 2000, 70000, 350000}};
  EXPECT_EQ(MachinePrize(first, 5), 90000);
  // 350000 for the jackpot and 70000 for the highest base prize.
  EXPECT_EQ(MachinePrize(last, 5), 420000);
  EXPECT_EQ(MachinePrize(first, 3), 200);
  EXPECT_EQ(MachinePrize(first, -1), 0);
  // Several slots may share one prize: slots 1 and 9 both pay index 0, while slot 10 is the
  // jackpot's.
  for (const auto& [slot, index] : {std::pair{1, 0}, {5, 4}, {6, 3}, {9, 0}, {10, 5}}) {
    EXPECT_EQ(RewardIndexOfSlot(slot), index) << slot;
  }
}

}  // namespace
}  // namespace vorlix
