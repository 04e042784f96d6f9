// What a machine's refused new accounts cost the store, and what they leave in memory.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sandbox/backend/Refusal.h"
#include "sandbox/backend/internal/NewAccounts.h"

namespace vorlix::sandbox::backend {
namespace {

// Runs the allowances on a store in memory and a clock that moves only when a test advances it, so
// waiting out a refill takes no real time.
class NewAccountsTest : public testing::Test {
protected:
  /// As a request does: the change is kept only if it was allowed.
  bool Take(const std::string& machine) {
    Transaction transaction(database);
    try {
      allowances.Take(machine);
    } catch (const Refusal&) {
      return false;
    }
    transaction.Commit();
    return true;
  }
  void UseUp(const std::string& machine) {
    for (int account = 0; account < NewAccounts::AtOnce; ++account) ASSERT_TRUE(Take(machine));
    // The refusal after the last allowed account is needed too, as it is what makes the machine
    // known as refused. A failed assertion leaves only this helper, not the test that called it.
    ASSERT_FALSE(Take(machine));
  }

  SteppedClock clock;
  Database database{":memory:"};
  NewAccounts allowances{database, clock};
};

TEST_F(NewAccountsTest, AMachineTheStoreRefusedIsRefusedFromMemoryUntilItsTime) {
  UseUp("a");
  // Counted after the first refusal, which had to ask the store, so that the twenty attempts below
  // must add nothing.
  const std::uint64_t written = database.WritingTransactions();
  for (int attempt = 0; attempt < 20; ++attempt) EXPECT_FALSE(Take("a"));
  EXPECT_EQ(database.WritingTransactions(), written) << "a known refusal begins no transaction";

  clock.Advance(NewAccounts::Refill - 1s);
  // One second short of the refill is still too early. At the full time exactly one account has
  // come back, so the first attempt succeeds and the next is refused.
  EXPECT_FALSE(Take("a"));
  clock.Advance(1s);
  EXPECT_TRUE(Take("a"));
  EXPECT_FALSE(Take("a"));
  EXPECT_GT(database.WritingTransactions(), written);
}

TEST_F(NewAccountsTest, MemoryHoldsOnlyTheMachinesRefusedWithinARefill) {
  constexpr auto HalfARefill = std::chrono::seconds(NewAccounts::Refill) / 2;
  UseUp("a");
  clock.Advance(HalfARefill);
  UseUp("b");
  UseUp("c");
  EXPECT_EQ(allowances.RefusedMachines(), 3);

  clock.Advance(HalfARefill);
  EXPECT_TRUE(Take("d"));
  // Machine "a" was refused at the start and "b" and "c" half a refill later, so after one refill
  // only "a" drops out, and after one and a half the others follow. Machine "d" is never refused
  // and adds nothing to the count.
  EXPECT_EQ(allowances.RefusedMachines(), 2) << "the first machine's time has come";
  clock.Advance(HalfARefill);
  EXPECT_TRUE(Take("d"));
  EXPECT_EQ(allowances.RefusedMachines(), 0);
}

TEST_F(NewAccountsTest, AnAccountSweepsTheWholeAllowancesWithoutReadingTheRest) {
  for (int machine = 0; machine < 200; ++machine) ASSERT_TRUE(Take(fmt::format("early-{}", machine)));
  clock.Advance(NewAccounts::Refill);
  for (int machine = 0; machine < 200; ++machine) ASSERT_TRUE(Take(fmt::format("late-{}", machine)));

  // By now the early machines have their allowance back, while the late ones will be only halfway
  // there after the next step. Two hundred of those rows remain, so a sweep that read the whole
  // table would show in this count.
  const std::uint64_t scanned = database.FullScanSteps();
  clock.Advance(NewAccounts::Refill / 2);
  EXPECT_TRUE(Take("another"));
  EXPECT_EQ(database.FullScanSteps(), scanned);
  EXPECT_FALSE(database.First("SELECT 1 FROM new_account_allowances WHERE machine = 'early-0'"))
      << "whole: its row went";
  EXPECT_TRUE(database.First("SELECT 1 FROM new_account_allowances WHERE machine = 'late-0'"));
}

}  // namespace
}  // namespace vorlix::sandbox::backend
