/*
 * Checks that the model publishes an update for each store, in order, and that a call without an
 * id acts on the configured default.
 */
#include <fmt/format.h>

#include "ostrel/balance/BalanceModel.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

TEST(BalanceModelTest, ReportsEveryStoreUnderTheResolvedId) {
  BalanceModel model(BalanceConfig{{.DefaultId = "chip"}});
  std::vector<std::string> updates;
  const Subscription listening = model.BalanceUpdatedStream.Subscribe([&](const BalanceUpdate& update) {
    updates.push_back(fmt::format("{} {}>{}", update.BalanceId, update.OldValue, update.Value));
  });
  model.AdjustBalance(500);
  model.SetBalance(7, "gold");
  model.SetBalance(500);
  // Adjusting the missing chip counts from 0, while gold's first store gives its own value as the
  // old one. Storing 500 again is still published.
  EXPECT_THAT(updates, testing::ElementsAre("chip 0>500", "gold 7>7", "chip 500>500"));
  EXPECT_TRUE(TestLog::Contains("balance chip does not exist"));
  EXPECT_TRUE(model.HasBalance(7, "gold"));
  EXPECT_FALSE(model.HasBalance(8, "gold"));
}

}  // namespace
}  // namespace vorlix
