/*
 * Drives the balance service against a scripted backend. A test queues a reply, makes the call,
 * steps the loop and then looks at the request sent, the balance stored and the amounts handed to
 * the callback. A failure that is left to the player ends up in the dialog, whose kept callbacks
 * the test runs to answer with retry or cancel. The last test runs the task that loads several
 * balances through the same service, with a counter in place of the sequence it aborts.
 */
#include <nlohmann/json.hpp>

#include "dorrix/core/tests/ScriptedBackend.h"
#include "ostrel/authentication/tests/FakeSession.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/balance/BalanceModel.h"
#include "ostrel/balance/BalanceService.h"
#include "ostrel/balance/BalanceTasks.h"
#include "ostrel/screens/IReconnectDialogService.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

/// Remembers the question that it was asked, and lets the test answer it.
class FakeDialog final : public IReconnectDialogService {
public:
  void ShowReconnectDialog(Action reconnectCallback, Action cancelCallback, const std::string&,
                           const std::string& message) override {
    // The tests expect the message to be the id of the balance concerned, such as "gold".
    messages.push_back(message);
    retry = std::move(reconnectCallback);
    cancel = std::move(cancelCallback);
  }

  std::vector<std::string> messages;
  Action retry;
  Action cancel;
};

class BalanceServiceTest : public PlatformTest {
protected:
  BalanceServiceTest() { user.SetId("me"); }

  Json Sent(std::size_t request) const { return Json::parse(backend.requests.at(request).Body); }

  dorrix::ScriptedBackend backend{*this};
  DORRIXTools tools;
  BalanceModel model{BalanceConfig{{.DefaultId = "chip", .SupportedIds = {"chip", "gold"}}}};
  User user;
  UserModel userModel{user};
  FakeSession session;
  FakeDialog dialog;
  // Members are built in the order of their declaration, so the service has to come after
  // everything that its constructor is passed.
  BalanceService service{backend.context, tools, model, userModel, session, dialog, clock, random};
  // In the order of arrival. An entry of -1 means that a call ended without a balance.
  std::vector<std::int64_t> completions;
  IBalanceService::AmountCallback record = [this](std::int64_t amount) { completions.push_back(amount); };
};

TEST_F(BalanceServiceTest, AnAdjustmentTellsWinsFromBetsAndStoresTheBalanceAfterIt) {
  // A negative increment is a bet and a positive one a win, each sent as an amount without a sign:
  // -500 gives BetItems 500 and WonItems 0. Free items repeat the amount under a key of their own,
  // which is absent otherwise, since the whole object is compared.
  const struct {
    std::int64_t increment;
    bool freeItems;
    Json metadata;
  } cases[] = {
      {-500, false, {{"WonItems", 0}, {"BetItems", 500}}},
      {300, true, {{"WonItems", 300}, {"BetItems", 0}, {"freeItems", 300}}},
  };
  for (const auto& [increment, freeItems, metadata] : cases) {
    SCOPED_TRACE(increment);
    // The answer holds the balance after the adjustment, so it replaces the stored one: after both
    // cases the model holds 1200, not 2400.
    backend.Reply(200, R"({"balanceValue": 1200})");
    service.UpdateBalanceAsync(
        {.BalanceId = "gold", .Increment = increment, .Source = "srOptions", .FreeItems = freeItems}, record);
    Step(3);
    const Json sent = Sent(backend.requests.size() - 1);
    EXPECT_EQ(sent["value"], increment);
    EXPECT_EQ(sent["balanceId"], "gold");
    EXPECT_EQ(sent["source"], "srOptions");
    EXPECT_EQ(sent["metadata"], metadata);
    EXPECT_TRUE(backend.requests.back().Url.ends_with("/balance/v1/balance/adjustment/dorrix/vlx/user/me/gold"));
  }
  // Separate adjustments need separate ids, or the backend would take the second for a repeat of
  // the first.
  EXPECT_NE(Sent(0)["clientUUID"], Sent(1)["clientUUID"]);
  EXPECT_THAT(completions, ElementsAre(1200, 1200));
  EXPECT_EQ(model.GetBalance("gold"), 1200);
}

TEST_F(BalanceServiceTest, AnAmountIsCutTowardZero) {
  const struct {
    const char* answer;
    // 12.9 is stored as 12 and -0.5 as 0, not -1. An answer without a value counts as 0.
    std::int64_t stored;
  } cases[] = {{R"({"value": 12.9})", 12}, {R"({"value": -0.5})", 0}, {"{}", 0}};
  for (const auto& [answer, stored] : cases) {
    SCOPED_TRACE(answer);
    backend.Reply(200, answer);
    service.LoadBalanceAsync({}, record);
    Step(3);
    EXPECT_EQ(model.GetBalance("chip"), stored);
  }
  EXPECT_THAT(completions, ElementsAre(12, 0, 0));
}

TEST_F(BalanceServiceTest, AFailedLoadAsksThePlayerOnlyWhenTheCallerHasNoPlanOfItsOwn) {
  // Stored beforehand to show, further down, that a failed load leaves the old balance in place.
  model.SetBalance(40, "gold");
  bool failed = false;
  backend.Reply(400);
  // With a failure callback the service shows no dialog and leaves `record` alone; otherwise the
  // list checked after the cancel would hold more than its one -1.
  service.LoadBalanceAsync("gold", record, [&] { failed = true; });
  Step(3);
  EXPECT_TRUE(failed);
  EXPECT_TRUE(dialog.messages.empty());

  backend.Reply(400);
  service.LoadBalanceAsync("gold", record);
  Step(3);
  ASSERT_THAT(dialog.messages, ElementsAre("gold"));
  dialog.cancel();
  EXPECT_THAT(completions, ElementsAre(-1));
  EXPECT_EQ(model.GetBalance("gold"), 40);

  backend.Reply(400);
  service.LoadBalanceAsync("gold", record);
  Step(3);
  // Queued before the retry, so that the repeated request finds an answer. The -1 of the cancelled
  // call is still in the list, which puts 75 second.
  backend.Reply(200, R"({"value": 75})");
  dialog.retry();
  Step(3);
  EXPECT_THAT(completions, ElementsAre(-1, 75));
}

// The backend applies an adjustment once per id, so an answer that was lost must not turn a retry into a second one.
TEST_F(BalanceServiceTest, ARetriedAdjustmentKeepsItsId) {
  backend.Reply(400);
  service.UpdateBalanceAsync({.Increment = 100}, record);
  Step(3);
  ASSERT_THAT(dialog.messages, ElementsAre("chip"));
  backend.Reply(200, R"({"balanceValue": 100})");
  dialog.retry();
  Step(3);
  ASSERT_EQ(backend.requests.size(), 2);
  EXPECT_EQ(Sent(0)["clientUUID"], Sent(1)["clientUUID"]);
  // Two requests but one completion: the caller hears nothing of the try that failed.
  EXPECT_THAT(completions, ElementsAre(100));
}

TEST_F(BalanceServiceTest, OnlyTheBackendsOwnRefusalOfAnAdjustmentIsFinal) {
  struct Case {
    const char* body;
    bool final;
  };
  // All four cases answer with status 403, so only the body can tell them apart. The first ends
  // the call with -1 and no dialog; after the others the player can still retry, and the retry
  // succeeds.
  const Case cases[] = {
      {R"({"code": 400010, "message": "The game never credits more than 1 to the chip balance at once"})", true},
      // A host or a proxy on the way says no with its status alone, or with a code that is not the backend's.
      {"", false},
      {"<html><body>403 Forbidden</body></html>", false},
      {R"({"code": 403, "message": "Forbidden"})", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.body);
    // The fixture is shared by all the cases, so what the previous one left has to go first.
    dialog.messages.clear();
    completions.clear();
    backend.Reply(403, test.body);
    service.UpdateBalanceAsync({.Increment = 100}, record);
    Step(3);
    if (test.final) {
      EXPECT_TRUE(dialog.messages.empty());
      EXPECT_THAT(completions, ElementsAre(-1));
      continue;
    }
    ASSERT_THAT(dialog.messages, ElementsAre("chip"));
    backend.Reply(200, R"({"balanceValue": 100})");
    dialog.retry();
    Step(3);
    EXPECT_THAT(completions, ElementsAre(100));
  }
}

// Takes the place of the sequence that the task aborts, and counts the aborts.
class Sequence final : public IAbortable {
public:
  void Abort() override { ++aborts; }

  int aborts = 0;
};

TEST_F(BalanceServiceTest, TheDashboardLoadsEverySupportedBalanceInTurnAndGivesUpOnAFailure) {
  Sequence sequence;
  BalanceConfig config{{.SupportedIds = {}}};
  FetchAllSupportedBalancesTask none(sequence, service, config);
  int completed = 0;
  const Subscription counting = none.Completed.Subscribe([&](ITask&) { ++completed; });
  // With nothing to load, the task completes within this call, without a step of the loop.
  none.Execute();
  EXPECT_EQ(completed, 1);

  BalanceConfig both{{.SupportedIds = {"chip", "gold"}}};
  FetchAllSupportedBalancesTask task(sequence, service, both);
  backend.Reply(200, R"({"value": 1})");
  // The replies are used in order: chip loads and gold fails, which aborts the sequence once and
  // does not ask the player.
  backend.Reply(400);
  task.Execute();
  Step(6);
  ASSERT_EQ(backend.requests.size(), 2);
  EXPECT_TRUE(backend.requests[0].Url.ends_with("/chip"));
  EXPECT_TRUE(backend.requests[1].Url.ends_with("/gold"));
  EXPECT_EQ(sequence.aborts, 1);
  EXPECT_TRUE(dialog.messages.empty());
}

}  // namespace
}  // namespace vorlix
