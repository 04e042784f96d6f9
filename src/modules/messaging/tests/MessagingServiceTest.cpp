/*
 * Drives the messaging service through a scene whose kit is a fake, so that each test decides when
 * campaigns, identity and button presses arrive. The fixture binds the fake before the installer
 * runs, switches the features on and counts the service's events; the tests compare those counters
 * and the names the fake was sent. Waiting routines go on during Step, Run and RunUntil, so an
 * expectation directly after a call checks what happened inside it.
 */
#include <nlohmann/json.hpp>

#include "modules/deep_links/DeepLinkService.h"
#include "modules/messaging/SwrveMessagingService.h"
#include "modules/signals/MarketingSignals.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/utils/CoroutineProxy.h"
#include "platform/runtime/SignalBus.h"
#include "tests/harness/screens/ScreenTest.h"

namespace vorlix {
namespace {

/// The service's side of the kit: campaigns are names that show a message, and the test presses its buttons.
struct FakeKit final : IMessagingKit {
  void ResetInstance() override { config = {}; }
  void Initialize(int, const std::string&, MessagingConfig configuration) override {
    config = std::move(configuration);
    initialized = true;
    destroyed = false;
    // Reports the campaigns inside Initialize, before Identify is called: the earliest moment the
    // service has to cope with.
    if (campaignsBeforeIdentity) Call(config.ResourcesUpdated);
  }
  void Identify(const std::string& userId, Action onSuccess, Callback<const std::string&> onError) override {
    if (userId.empty()) return Call(onError, std::string("no id"));
    // The service may answer only once the campaigns are long ready.
    if (campaignsBeforeIdentity) return void(identified = std::move(onSuccess));
    Call(onSuccess);
    Call(config.ResourcesUpdated);
  }
  void EndSession() override {}
  // Gone at once, so the service's wait for Destroyed() ends at its first check.
  void Destroy() override {
    initialized = false;
    destroyed = true;
  }
  bool Initialized() const override { return initialized; }
  bool Destroyed() const override { return destroyed; }
  bool IsMessageShowing() const override { return showing; }
  bool CanTrigger(const std::string& name, const std::map<std::string, std::string>&) const override {
    return campaigns.contains(name);
  }
  bool AssetsReady() const override { return updatesUntilReady == 0; }
  // The service updates before it checks: from 2, the first step gives 1 and a pause, the second
  // gives 0 and ready.
  void Update() override { updatesUntilReady = std::max(updatesUntilReady - 1, 0); }
  void SendEvent(const std::string& name, const std::map<std::string, std::string>&) override {
    // Recorded with or without a campaign, so the list shows what left the queue, not what opened
    // a message.
    sent.push_back(name);
    if (!campaigns.contains(name)) return;
    showing = true;
    Call(config.MessageShown, MessagingCampaign{.Id = 7});
  }

  // No dismissal follows, so after a press it is left to the link's callback to complete the
  // event.
  void Press(const std::string& action) {
    showing = false;
    Call(config.CustomButtonPressed, action);
  }
  void Dismiss() {
    showing = false;
    Call(config.MessageDismissed, MessagingCampaign{.Id = 7});
  }

  MessagingConfig config;
  Action identified;
  std::set<std::string> campaigns;
  std::vector<std::string> sent;
  bool campaignsBeforeIdentity = false;
  /// The campaigns' pictures are still on their way for this many update steps.
  int updatesUntilReady = 0;
  bool initialized = false;
  bool destroyed = false;
  bool showing = false;
};

class MessagingServiceTest : public ScreenTest {
protected:
  MessagingServiceTest() {
    Container& services = scene->Services();
    if (!services.Has<SignalBus>()) services.Bind<SignalBus>();
    services.Bind<FeatureConfigModel>().As<IFeatureConfigModel>();
    services.Bind<CoroutineProxy>();
    // Bound before the installer, which then skips its own local kit.
    services.BindInstance<IMessagingKit>(kit);
    DeepLinkServiceInstaller{}.InstallBindings(services);
    services.Get<SignalBus>()
        .Declare<OpenURLSignal, SwrvePopupShownSignal, SwrvePopupUserClickSignal, SwrvePopupClosedSignal>(
            Subscriber::Optional);
    MessagingServiceInstaller{}.InstallBindings(services);
    services.Get<FeatureConfigModel>().Update(
        {{"messaging.isEnabled", true}, {"messaging.push.isEnabled", true}, {"messaging.iam.isEnabled", true}});
    Start();
    _watching += Messaging().SetupCompleted.Subscribe([this] { ++setups; });
    _watching += Messaging().InAppEventCompleted.Subscribe([this] { ++completed; });
    _watching += Messaging().SessionInvalidated.Subscribe([this] { ++invalidated; });
  }
  // The scene belongs to the base class and would outlive kit, which the service refers to;
  // resetting it here lets the service go while the fake still exists.
  ~MessagingServiceTest() override {
    _watching.Clear();
    scene.reset();
  }

  IMessagingService& Messaging() { return scene->Services().Get<IMessagingService>(); }
  SignalBus& Bus() { return scene->Services().Get<SignalBus>(); }

  void SetUpFor(const std::string& userId) {
    // Compared with the earlier count, so the helper also works for later sessions within one
    // test.
    const int before = setups;
    Messaging().Setup(userId);
    ASSERT_TRUE(RunUntil([&] { return setups > before; }, 5s));
  }
  void Trigger(const std::string& name, TriggerEventExecution execution = TriggerEventExecution::Always,
               int value = 0) {
    Messaging().TriggerInappEvent(name, {}, false, TriggerExecutionLocation::Any, execution, value);
    Run(0.1s);
  }

  FakeKit kit;
  int setups = 0;
  int completed = 0;
  int invalidated = 0;

private:
  Subscriptions _watching;
};

TEST_F(MessagingServiceTest, SetUpEndsOnceThePlayerIsKnownAndTheCampaignsAreThereInEitherOrder) {
  for (const bool campaignsFirst : {false, true}) {
    SCOPED_TRACE(campaignsFirst);
    kit.campaignsBeforeIdentity = campaignsFirst;
    const int first = setups;
    Messaging().Setup("player-1");
    // Campaigns that are there need no pause to be found.
    Step(2);
    if (campaignsFirst) {
      EXPECT_EQ(setups, first);
      // The stored identity callback is the missing half: campaigns alone left the count
      // unchanged, and this call ends the set-up at once.
      Call(std::exchange(kit.identified, {}));
    }
    EXPECT_EQ(setups, first + 1);
    EXPECT_TRUE(Messaging().InitialPushProcessFinished());
    // A second set-up in the same session has nothing to do.
    const int before = setups;
    Messaging().Setup("player-1");
    EXPECT_EQ(setups, before + 1);

    // After the session's end, as at a restart, the next set-up ends again.
    Messaging().InvalidateSession();
    ASSERT_TRUE(RunUntil([&] { return invalidated > 0; }, 5s));
    invalidated = 0;
  }
}

// No campaigns are set, so an event completes without a message, sent or refused: three triggers
// give three completions under each rule.
TEST_F(MessagingServiceTest, ATriggerIsCountedBeforeItsRuleIsAsked) {
  SetUpFor("player-1");
  const struct {
    TriggerEventExecution execution;
    std::vector<bool> sent;
  } cases[] = {
      {TriggerEventExecution::TriggerXTimes, {true, false, false}},
      {TriggerEventExecution::SkipXTimes, {false, true, true}},
      {TriggerEventExecution::Always, {true, true, true}},
  };
  for (const auto& [execution, expected] : cases) {
    // The counts start again with a new session.
    Messaging().InvalidateSession();
    ASSERT_TRUE(RunUntil([&] { return invalidated > 0; }, 5s));
    invalidated = completed = 0;
    SetUpFor("player-1");
    std::vector<bool> sent;
    for (int time = 0; time < 3; ++time) {
      kit.sent.clear();
      // The limit is 1, so TriggerXTimes sends at count 1 and SkipXTimes from count 2.
      Trigger("rule", execution, 1);
      sent.push_back(!kit.sent.empty());
    }
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(completed, 3);
  }
}

TEST_F(MessagingServiceTest, AMessageLeftByALinkIsDoneWhenTheLinkCallsBack) {
  SetUpFor("player-1");
  kit.campaigns = {"offer"};
  std::vector<Action> pending;
  // Holds the link's callback back, to show that the event stays open until it is called.
  const Subscription links = Bus().Subscribe<OpenURLSignal>(
      [&](const OpenURLSignal& signal) { pending.push_back(signal.OnCompletedCallback); });

  Trigger("offer");
  ASSERT_TRUE(kit.showing);
  EXPECT_TRUE(Model().SpinnerActive());
  kit.Press(R"({"Type":"OpenURL","Value":"https://www.vorlix.example/"})");
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(completed, 0);
  Call(pending.front());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Model().SpinnerActive());

  // A button whose action is not a link's map lets the message go at once.
  for (const char* action : {"{broken", R"(["Type","OpenURL"])", R"({"Value":"x"})"}) {
    SCOPED_TRACE(action);
    Trigger("offer");
    // The three fail differently: broken text does not parse, the array is not an object, and the
    // last has no Type. Each completes inside Press, taking the count from 1 to 2.
    kit.Press(action);
    EXPECT_EQ(completed, 2);
    completed = 1;
  }
  EXPECT_EQ(pending.size(), 1u);
}

TEST_F(MessagingServiceTest, EventsWaitForTheMessageOnScreenAndAnImmediateOneGoesFirst) {
  SetUpFor("player-1");
  kit.campaigns = {"a"};
  Trigger("a");
  Messaging().TriggerInappEvent("b", {});
  // Goes to the front of the queue, ahead of b, but still waits for a's message.
  Messaging().TriggerInappEvent("c", {}, true);
  Run(0.5s);
  EXPECT_EQ(kit.sent, std::vector<std::string>({"a"}));
  kit.Dismiss();
  Run(0.5s);
  EXPECT_EQ(kit.sent, std::vector<std::string>({"a", "c", "b"}));
  // One from the dismissal of a, two from c and b, which have no campaign and complete as they are
  // sent.
  EXPECT_EQ(completed, 3);
}

TEST_F(MessagingServiceTest, ANotificationWaitsForTheFirstSetUpAndThenRunsAtOnce) {
  std::vector<std::string> opened;
  const Subscription links = Bus().Subscribe<OpenURLSignal>([&](const OpenURLSignal& signal) {
    opened.push_back(signal.URL);
    Call(signal.OnCompletedCallback);
  });
  IDeepLinkService& deepLinks = scene->Services().Get<IDeepLinkService>();
  // Two update steps keep set-up open past the Setup call, so the first push arrives too early to
  // run and is stored.
  kit.updatesUntilReady = 2;
  Messaging().Setup("player-1");
  Call(kit.config.PushOpened, Json{{"_sd", R"({"Type":"OpenURL","Value":"early"})"}});
  EXPECT_TRUE(deepLinks.AreLinksPending());
  ASSERT_TRUE(RunUntil([&] { return setups > 0; }, 5s));
  Call(kit.config.PushOpened, Json{{"_sd", R"({"Type":"OpenURL","Value":"late"})"}});
  // The late link runs first, within its callback; the stored one waits until ExecutePendingLink
  // asks for it.
  EXPECT_EQ(opened, std::vector<std::string>({"late"}));
  deepLinks.ExecutePendingLink({});
  EXPECT_EQ(opened, std::vector<std::string>({"late", "early"}));
}

}  // namespace
}  // namespace vorlix
