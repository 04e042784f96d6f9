/*
 * Checks which signal each form of link fires, that the caller hears back once, and how a stored
 * link waits for its task. The fixture listens on a bus in place of the app's commands: it notes
 * each signal as a short text and calls its callback at once.
 */
#include "modules/deep_links/DeepLinkService.h"
#include "platform/runtime/SignalBus.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

class DeepLinkServiceTest : public PlatformTest {
protected:
  DeepLinkServiceTest() {
    // The service can fire six signals, and each has a listener here; without one, its callback
    // would never be called and the count would stay at 0.
    _watching += bus.Subscribe<PurchaseProductSignal>([this](const auto& s) { Note("purchase " + s.ProductSKU, s); });
    _watching += bus.Subscribe<OpenURLSignal>([this](const auto& s) { Note("url " + s.URL, s); });
    _watching += bus.Subscribe<PlayPokerSignal>([this](const auto& s) { Note("poker", s); });
    _watching += bus.Subscribe<OpenFreshLooksSignal>([this](const auto& s) { Note("looks", s); });
    _watching += bus.Subscribe<OpenStoreSignal>([this](const auto& s) { Note("store " + s.BalanceType, s); });
    _watching += bus.Subscribe<RedeemGiftSignal>([this](const auto& s) { Note("redeem " + s.GiftCode, s); });
  }

  void Note(std::string what, const auto& signal) {
    fired.push_back(std::move(what));
    // A command has to call back even if it has nothing more to do, so the listener does the same.
    Call(signal.OnCompletedCallback);
  }
  Action CountCallback() {
    return [this] { ++callbacks; };
  }

  SignalBus bus;
  // Holds the bus by reference, so it must be declared after it.
  DeepLinkService links{bus};
  std::vector<std::string> fired;
  int callbacks = 0;

private:
  // Declared last, so the subscriptions end before the bus and the members that their handlers
  // write to.
  Subscriptions _watching;
};

TEST_F(DeepLinkServiceTest, EachKindOfLinkFiresItsCommandWithThePayload) {
  // Names match in any letter case, and "2" is PlayPoker by its number. "6" and "-1" parse but
  // belong to no kind, while "Jackpot", an empty type and a missing type fail to parse. All five
  // fire nothing, yet still call back once.
  const struct {
    DeepLinkMap link;
    std::vector<std::string> fired;
  } cases[] = {
      {{{"Type", "purchase"}, {"Value", "gold1"}}, {"purchase gold1"}},
      {{{"Type", "OPENSTORE"}}, {"store "}},
      {{{"Type", "OpenURL"}, {"Value", "https://example.org/a b"}}, {"url https://example.org/a b"}},
      {{{"Type", "2"}}, {"poker"}},
      {{{"Type", "OpenFreshLooks"}}, {"looks"}},
      {{{"Type", "Redeem"}, {"Value", "WELCOME"}}, {"redeem WELCOME"}},
      {{{"Type", "6"}}, {}},
      {{{"Type", "-1"}}, {}},
      {{{"Type", "Jackpot"}}, {}},
      {{{"Type", ""}}, {}},
      {{{"Value", "gold1"}}, {}},
  };
  for (const auto& [link, expected] : cases) {
    fired.clear();
    callbacks = 0;
    links.ExecuteDeepLink(link, CountCallback());
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(callbacks, 1);
  }
  EXPECT_TRUE(TestLog::Contains("Unknown deep link type Jackpot provided"));
  EXPECT_TRUE(TestLog::Contains("Unable to register deep link. Parameter \"Type\" not found"));
}

TEST_F(DeepLinkServiceTest, OneLinkWaitsUntilThePendingTaskRunsIt) {
  links.StoreDeepLink({{"Type", "Purchase"}, {"Value", "first"}});
  links.StoreDeepLink({{"Type", "Purchase"}, {"Value", "second"}});
  // The second link has replaced the first; this one has no type, so it leaves the second in
  // place.
  links.StoreDeepLink({{"Value", "broken"}});
  EXPECT_TRUE(DeepLinkPendingCondition(links).isMet());
  // With `true` the condition is reversed and is met only while no link waits.
  EXPECT_FALSE(DeepLinkPendingCondition(links, true).isMet());

  PendingDeepLinkTask task(links);
  int completions = 0;
  const Subscription completing = task.Completed.Subscribe([&](ITask&) { ++completions; });
  task.Execute();
  EXPECT_EQ(fired, std::vector<std::string>{"purchase second"});
  EXPECT_FALSE(links.AreLinksPending());
  // The slot is empty by now, so this run completes without a signal: two completions, but still
  // one fired command.
  task.Execute();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(fired.size(), 1u);
}

}  // namespace
}  // namespace vorlix
