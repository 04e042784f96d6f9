/*
 * Drives the installed analytics aggregators through a real signal bus and checks the events that
 * reach a recording analytics service. The fixture binds fakes for the device, orchestrator,
 * promotions and gigs next to real balance, progression, user and poker models. Each fixture test
 * changes that state, fires signals and reads the recorded events as JSON. Many checks separate a
 * key that is present but null from a key that is absent, since the aggregators use both. A last
 * test covers the merging of datapoint maps on its own.
 */
#include <nlohmann/json.hpp>

#include "modules/account/KstUser.h"
#include "modules/analytics/AnalyticDataInstaller.h"
#include "modules/analytics/GeneralDataAnalyticsAggregator.h"
#include "modules/gigs/IGigsService.h"
#include "modules/poker/PokerModel.h"
#include "modules/signals/BonusSignals.h"
#include "modules/signals/GigSignals.h"
#include "modules/signals/MachineSignals.h"
#include "modules/signals/MarketingSignals.h"
#include "modules/signals/PokerSignals.h"
#include "modules/signals/SettingsSignals.h"
#include "modules/signals/ShopSignals.h"
#include "ostrel/backend/JsonBridge.h"
#include "ostrel/balance/BalanceModel.h"
#include "ostrel/device/IDeviceInfoService.h"
#include "ostrel/orchestration/IOrchestrator.h"
#include "ostrel/progressions/Progression.h"
#include "ostrel/progressions/ProgressionsModel.h"
#include "ostrel/promotions/IPromotionService.h"
#include "ostrel/signals/LoginSignals.h"
#include "ostrel/signals/StartupSignals.h"
#include "ostrel/store_products/StoreProduct.h"
#include "platform/runtime/SignalBus.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

// Keeps a copy of each event in the order of arrival, so a test can look back at earlier events
// after the models have changed.
struct Recorder final : IAnalyticsService {
  void ProcessAnalyticSignal(const AnalyticSignal& signal) override { events.push_back(signal); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const AnalyticSignal& event : events) names.push_back(event.GetUniqueId());
    return names;
  }
  // Needs at least one recorded event, since `back()` on an empty vector is undefined.
  const AnalyticSignal& Last() const { return events.back(); }
  std::vector<AnalyticSignal> events;
};

struct Device final : IDeviceInfoService {
  const DeviceInfoModel& GetDeviceInfo() const override { return info; }
  DeviceInfoModel info{.Platform = "Android", .Country = "US", .Language = "en"};
};

// Ignores `Fire`, so the state stays "DASHBOARD" unless a test writes to it. The state, last
// location and last destination all return the same string, so a test cannot tell them apart.
struct Orchestrator final : IOrchestrator {
  void Fire(std::string, std::string, std::string, Payload) override {}
  const std::string& State() const override { return state; }
  const std::string& LastLocation() const override { return state; }
  const std::string& LastDestination() const override { return state; }
  const Payload& LastPayload() const override { return payload; }
  std::string state = "DASHBOARD";
  Payload payload;
};

// Only the list matters here: the asynchronous requests drop their callbacks, so code that waits
// for an answer would never go on.
struct FakePromotions final : IPromotionService {
  const std::vector<Promotion>& Promotions() const override { return promotions; }
  void GetTodayPromotionsAsync(PromotionsCallback, Action) override {}
  void GetPromotionByIdAsync(const std::string&, Callback<const Promotion&>, Action) override {}
  std::vector<Promotion> promotions;
};

struct FakeGigs final : IGigsService {
  bool IsActive() const override { return true; }
  const std::string& FeatureName() const override { return name; }
  const std::vector<GigPtr>& Gigs() const override { return gigs; }
  void RetrieveGigs(bool, Action) override {}
  void ClaimNextReward(Callback<const GigPtr&>, Action) override {}
  bool UnclaimedRewards() const override { return false; }
  bool AllGigsComplete() const override { return false; }
  std::string name = "Gigs";
  std::vector<GigPtr> gigs;
};

class AggregatorsTest : public PlatformTest {
protected:
  // Everything the aggregators depend on is bound before the installer runs and the container
  // starts.
  AggregatorsTest() {
    container.BindInstance(bus);
    container.BindInstance<IClock>(clock);
    container.BindInstance<IAnalyticsService>(recorder);
    container.BindInstance<IDeviceInfoService>(device);
    container.BindInstance<IOrchestrator>(orchestrator);
    container.BindInstance<IPromotionService>(promotions);
    container.BindInstance<IBalanceModel>(balances);
    container.BindInstance<IUserModel>(users);
    container.BindInstance<IProgressionsModel>(progressions);
    container.BindInstance(progressionsConfig);
    container.BindInstance(poker);
    container.BindInstance<IGigsService>(gigs);
    AnalyticDataInstaller{}.InstallBindings(container);
    container.Start(loop);
    // Set after the start, yet the first event already carries this id, which shows that the
    // datapoints are read when an event is built and not when the aggregators are created.
    user.SetId("player-1");
  }

  // Indexing a const JSON object needs the key to exist, so the tests ask `contains` when a key
  // may be absent and `is_null` when it must be there without a value.
  Json Data(const AnalyticSignal& event) const { return ToJson(event.Data); }

  Container container;
  SignalBus bus;
  Recorder recorder;
  Device device;
  Orchestrator orchestrator;
  FakePromotions promotions;
  BalanceModel balances{BalanceConfig{{.DefaultId = "chip", .SupportedIds = {"chip", "gold"}}}};
  KstUser user;
  UserModel users{user};
  ProgressionsModel progressions;
  // The `level` datapoint comes from the progression with this default id, so the tests must set a
  // level under the same name.
  ProgressionsConfig progressionsConfig{{.DefaultId = "global-vlx"}};
  PokerModel poker;
  FakeGigs gigs;
};

// Two attempts are made so that the test can see the second replace the first: the failure must
// still describe the Facebook attempt, the completion the guest one.
TEST_F(AggregatorsTest, StartUpReportsTheLoginAttemptInEveryLaterEvent) {
  bus.Fire<AppStartedSignal>();
  bus.Fire<LoginScreenOpenedSignal>();
  bus.Fire(LoginBeginsSignal{.LoginType = "facebook", .AutoLogin = true});
  bus.Fire(LoginFailedSignal{.Error = "cancelled"});
  // `AutoLogin` is left at its default here, which is why the completion event expects `autologin`
  // 0 after the failure reported 1.
  bus.Fire(LoginBeginsSignal{.LoginType = "guest"});
  bus.Fire<LoginSuccessSignal>();
  // Moves time on by 1500 ms, the lower bound that `load_ms` of the completion event is checked
  // against.
  Run(1.5s);
  bus.Fire(StartupCompletesSignal{.DestinationScreen = "lobby"});
  EXPECT_THAT(recorder.Names(),
              ElementsAre("STARTUP-BEGIN", "STARTUP-SCREEN-OPEN", "STARTUP-LOGIN-BEGIN", "STARTUP-LOGIN-FAIL",
                          "STARTUP-LOGIN-BEGIN", "STARTUP-LOGIN-SUCCESS", "STARTUP-COMPLETE"));

  const Json begin = Data(recorder.events[0]);
  // Without a known origin or an earlier login attempt both keys are still sent, with null as
  // their value.
  EXPECT_TRUE(begin["from_where"].is_null());
  EXPECT_TRUE(begin["login_type"].is_null());
  EXPECT_EQ(begin["user_id"], "player-1");
  EXPECT_EQ(begin["app_mode"], "vlx");
  EXPECT_EQ(Data(recorder.events[1])["ui_element"], "login");
  const Json failed = Data(recorder.events[3]);
  EXPECT_EQ(failed["autologin"], 1);
  EXPECT_EQ(failed["login_type"], "facebook");
  EXPECT_EQ(failed["error"], "cancelled");
  const Json complete = Data(recorder.Last());
  EXPECT_EQ(complete["autologin"], 0);
  EXPECT_EQ(complete["login_type"], "guest");
  EXPECT_EQ(complete["ui_element"], "lobby");
  EXPECT_GE(complete["load_ms"].get<int>(), 1500);
  // The login flags must come first. With sorted keys `app_mode` would stand before `autologin`,
  // so this also proves that the order of insertion survives the conversion to JSON.
  EXPECT_EQ(complete.begin().key(), "autologin");
}

TEST_F(AggregatorsTest, TaskEventsEndWithStartUp) {
  bus.Fire(TaskStartedSignal{"fetch"});
  bus.Fire(StartupCompletesSignal{.DestinationScreen = "lobby"});
  // Fired after start-up has completed, so it must leave no event, while the purchase set-up
  // failure that follows is still reported.
  bus.Fire(TaskCompletedSignal{"fetch"});
  bus.Fire(PurchaseSetupFailedSignal{"NoProducts"});
  EXPECT_THAT(recorder.Names(),
              ElementsAre("ENGINEERING-TASK-BEGIN", "STARTUP-COMPLETE", "ENGINEERING-PURCHASESETUP-FAIL"));
  EXPECT_EQ(Data(recorder.events[0])["from_where"], "DASHBOARD");
  EXPECT_EQ(Data(recorder.events[0])["trigger"], "fetch");
}

TEST_F(AggregatorsTest, DatapointsReportWhatIsKnownAndNullForTheRest) {
  // Starts the measurement that the entered event ends: 250 ms pass in between, and the check
  // allows up to 50 ms more for the steps of the test loop.
  bus.Fire<SettingsTriggeredSignal>();
  Run(0.25s);
  bus.Fire<SettingsEnteredSignal>();
  const Json entered = Data(recorder.Last());
  EXPECT_EQ(entered["chips_balance"], 0);
  // No progression has been set yet, so the level is null, while the chip balance has a plain 0 to
  // report.
  EXPECT_TRUE(entered["level"].is_null());
  EXPECT_TRUE(entered.contains("level_xp_total"));
  EXPECT_THAT(entered["load_ms"].get<int>(), testing::AllOf(testing::Ge(250), testing::Lt(300)));

  balances.SetBalance(1200, "chip");
  progressions.SetProgression("global-vlx", {.Level = 4, .Total = 100, .Current = 30}, false, {});
  bus.Fire(SettingsClickedSignal{.uiElement = "sound", .action = "0.5"});
  const Json clicked = Data(recorder.Last());
  EXPECT_EQ(clicked["chips_balance"], 1200);
  EXPECT_EQ(clicked["level"], 4);
  EXPECT_EQ(clicked["action"], "0.5");
}

TEST_F(AggregatorsTest, PokerDataAppearsOnlyWhatTheTableHas) {
  poker.GameName = "Ring";
  poker.GameType = "TexasHoldem";
  // `AddPokerData` is left at its default here, and the game's name from the model appears in the
  // event.
  bus.Fire(PokerTablePopupSignal{.Action = "TIMEOUT"});
  Json shown = Data(recorder.Last());
  EXPECT_EQ(recorder.Last().GetUniqueId(), "POPUP-SHOW-TIMEOUT");
  EXPECT_EQ(shown["game_name"], "Ring");
  // Without a match the key is left out altogether, not sent as null.
  EXPECT_FALSE(shown.contains("match_id"));

  poker.SetMatch({.Id = "m1"});
  auto state = std::make_shared<GameStateDTO>();
  // Each card is written as rank, suit and a comma, so these two give "AS,KD," with the trailing
  // comma. The pocket cards are not set and give an empty string.
  state->table = {{.rank = "A", .suit = "S"}, {.rank = "K", .suit = "D"}};
  poker.SetState(state);
  bus.Fire<PokerHandBeginSignal>();
  shown = Data(recorder.Last());
  EXPECT_EQ(shown["match_id"], "m1");
  EXPECT_EQ(shown["hand_community"], "AS,KD,");
  EXPECT_EQ(shown["hand_pocket"], "");

  // With `AddPokerData` off the match stays out, although the model still holds "m1". The signal
  // brings its own `game_name`, a key the poker data has too, and merging maps that share a key
  // throws.
  bus.Fire(PokerTablePopupSignal{.Action = "JOIN_REJECTED",
                                 .AddPokerData = false,
                                 .Data = {{"game_name", "Ring"}, {"ui_element", "JOIN_REJECTED"}}});
  shown = Data(recorder.Last());
  EXPECT_FALSE(shown.contains("match_id"));
  EXPECT_EQ(shown["ui_element"], "JOIN_REJECTED");

  bus.Fire(PokerHandActionSignal{.Action = "call"});
  // The signal does not say whether the action was preselected, and the event reports that as null
  // instead of false.
  EXPECT_TRUE(Data(recorder.Last())["action_preselected"].is_null());
}

TEST_F(AggregatorsTest, PurchasesCarryTheLastProductInEitherFlow) {
  // Only the bonus promotions count towards the sale multiplier, and they multiply: 2 times 3
  // gives the 6 expected below. The discount of 50 leaves it unchanged.
  promotions.promotions = {{.Id = "double", .Action = {ActionType::BONUS, 2}},
                           {.Id = "triple", .Action = {ActionType::BONUS, 3}},
                           {.Id = "sale", .Action = {ActionType::DISCOUNT, 50}}};
  const auto product = std::make_shared<VirtualCurrencyProduct>(BaseStoreProduct::Fields{
      .Sku = "chips1",
      .Prices = {{.currencyCode = "USD", .amount = 4.99}},
      .Promo = std::make_shared<PromoData>(PromoData{.PromotionsApplied = {"double", "triple", "sale"}}),
      .Attributes = std::make_shared<Json>(Json{{"balanceAmount", 5000}, {"balanceType", "chip"}}),
  });
  // No product has been seen yet, so the multiplier falls back to the neutral 1.
  bus.Fire(SwrvePurchaseFailSignal{{.Error = "Product not found."}});
  EXPECT_EQ(Data(recorder.Last())["product_sale_multiplier"], 1);
  EXPECT_EQ(recorder.Last().GetUniqueId(), "POPUP-PURCHASE-FAIL");

  bus.Fire(ShopTriggeredSignal{.Trigger = "dashboard", .Tab = "chip"});
  // The product travels in the nested purchase signal and is remembered from here on. The tile's
  // number is reported as text, "2".
  bus.Fire(ShopTapPurchaseSignal{.TileId = 2, .PurchaseSignal = {product}, .TotalTiles = 6});
  Json begun = Data(recorder.Last());
  EXPECT_EQ(recorder.Last().GetUniqueId(), "STORE-PURCHASE-BEGIN");
  EXPECT_EQ(begun["product_sale_multiplier"], 6);
  EXPECT_EQ(begun["productAmount"], 5000);
  EXPECT_EQ(begun["from_where"], "DASHBOARD");
  EXPECT_EQ(begun["tile_id"], "2");

  // The completion signal below names no product, so its price of 4.99 must come from the one
  // remembered from the shop. With the shop closed, the trigger becomes "deeplink".
  bus.Fire<ShopClosedSignal>();
  bus.Fire(SwrvePurchaseCompleteSignal{{.TransactionId = "t1", .ChipsGained = 5000}});
  const Json completed = Data(recorder.Last());
  EXPECT_EQ(completed["usd_amount"], 4.99);
  EXPECT_EQ(completed["trigger"], "deeplink");
  EXPECT_EQ(completed["chips_gained"], 5000);
  bus.Fire(ShopPurchaseCancelledSignal{});
  // A cancellation without a tile reports an empty string.
  EXPECT_EQ(Data(recorder.Last())["tile_id"], "");
}

TEST_F(AggregatorsTest, AGiftReportsItsAmountUnderItsCurrency) {
  const struct {
    std::string currency;
    bool chips, gold;
  } cases[] = {{"gold", false, true}, {"chip", true, false}, {"scratcher", false, false}};
  for (const auto& [currency, chips, gold] : cases) {
    bus.Fire(GiftClaimedSignal{.giftCode = "WELCOME", .giftCurrency = currency, .giftAmount = 25});
    const Json claimed = Data(recorder.Last());
    EXPECT_EQ(claimed["reward_amount"], 25) << currency;
    EXPECT_EQ(claimed.contains("chips_gained"), chips) << currency;
    EXPECT_EQ(claimed.contains("gold_gained"), gold) << currency;
  }
}

TEST_F(AggregatorsTest, AGigEventNamesTheGigAndItsRewardUnderItsCurrency) {
  const auto gig = std::make_shared<Gig>(
      Gig::Fields{
          .Key = "hands-10", .Number = 2, .Reward = {.Currency = "gold", .Amount = 5}, .Metric = "hands", .Target = 10},
      clock);
  // The same gig stands in the list twice, because `total_gigs` counts entries and not distinct
  // gigs: the event must say 2.
  gigs.gigs = {gig, gig};
  bus.Fire(GigRewardCollectedSignal{gig});
  const Json reward = Data(recorder.Last());
  EXPECT_EQ(recorder.Last().GetUniqueId(), "GIGS-REWARD");
  EXPECT_EQ(reward["total_gigs"], 2);
  EXPECT_EQ(reward["gig_id"], "hands-10");
  EXPECT_EQ(reward["gig_number"], 2);
  EXPECT_EQ(reward["target"], 10);
  EXPECT_EQ(reward["gold_gained"], 5);
  EXPECT_FALSE(reward.contains("chips_gained"));
  // Outside a match only the game's kind is known.
  EXPECT_TRUE(reward.contains("game_name"));
  EXPECT_FALSE(reward.contains("hand_id"));

  // An empty list must give a total of 0, and the panel event must still go out with its loading
  // time.
  gigs.gigs.clear();
  bus.Fire<GigsPanelTriggeredSignal>();
  Run(0.25s);
  bus.Fire<GigsPanelOpenSignal>();
  EXPECT_THAT(Data(recorder.Last())["load_ms"].get<int>(), testing::AllOf(testing::Ge(250), testing::Lt(300)));
  EXPECT_EQ(Data(recorder.Last())["total_gigs"], 0);
}

TEST_F(AggregatorsTest, AMachinePrizeIsReportedUnderTheMachinesGroupWithItsBasePrizesAsRewards) {
  // The machine speaks of base prizes and the event of base rewards, so 900 and 100 must arrive
  // under the renamed keys.
  bus.Fire(MMCollectedSignal{{"REWARD", "", {{"tier", 2}, {"max_base_prize", 900}, {"min_base_prize", 100}}}});
  EXPECT_EQ(recorder.Last().GetUniqueId(), "MMACHINE-REWARD");
  const Json prize = Data(recorder.Last());
  EXPECT_EQ(prize["max_base_reward"], 900);
  EXPECT_EQ(prize["min_base_reward"], 100);
  EXPECT_EQ(prize["reward_currency"], "Chips");
  // This signal carries no prizes, so the reward keys must be absent. Its event name also gains a
  // "CLICK" that the reward event does not have.
  bus.Fire(MMConfigSignal{{"CONFIGURATION", "", {{"tier", 1}}}});
  EXPECT_EQ(recorder.Last().GetUniqueId(), "MMACHINE-CONFIGURATION-CLICK");
  EXPECT_FALSE(Data(recorder.Last()).contains("max_base_reward"));
}

TEST(AnalyticDataUtilsTest, MergingTwoMapsThatShareAKeyIsAnError) {
  // The maps disagree on "a", 1 against 3, and the merge throws instead of letting either value
  // win.
  EXPECT_THROW(AnalyticDataUtils::ConcatData({{{"a", 1}}, {{"b", 2}, {"a", 3}}}), std::logic_error);
  // "b" stays ahead of "a" because the merge keeps the order of its input, and the empty map in
  // the middle adds nothing.
  const AnalyticData merged = AnalyticDataUtils::ConcatData({{{"b", 1}}, {}, {{"a", 2}}});
  EXPECT_EQ(merged.begin()->first, "b");
}

}  // namespace
}  // namespace vorlix
