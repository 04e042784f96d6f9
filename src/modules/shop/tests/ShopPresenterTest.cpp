/*
 * Runs the shop's catalogue helper, presenters and open command against in-memory fakes. Most of
 * the fakes write their calls into one shared journal, so a test checks the order of work across
 * services by comparing one list of strings. Promotions are answered inside the call, while
 * category answers wait in a queue until the test releases them; that gap lets a test close the
 * shop in the middle of loading. Purchases work in a similar way: the fake keeps the status
 * callback and the test reports each status by hand.
 */
#include "modules/catalogue/CatalogueProducts.h"
#include "modules/shop/OpenStoreCommand.h"
#include "modules/shop/internal/ShopPresenter.h"
#include "modules/signals/ShopSignals.h"
#include "ostrel/balance/IBalanceService.h"
#include "ostrel/feature_config/FeatureConfigModel.h"
#include "ostrel/screens/IPopupService.h"
#include "ostrel/screens/IScreenManager.h"
#include "tests/harness/QuietPopups.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every fake writes what it was asked into one shared list, so that a test can read their order.
using Journal = std::vector<std::string>;

// Holds each category request back as a closure in answers. The other calls do nothing and never
// call back, so code that waited for one of them would not go on here.
class FakeStore final : public IStoreService {
public:
  explicit FakeStore(Journal& journal) : _journal(journal) {}

  void GetStoreProducts(ProductsCallback, Action) override {}
  void GetStoreProductsByCategoryAsync(const std::string& key, ProductsCallback callback, Action error) override {
    _journal.push_back("category " + key);
    // Key and callbacks are captured by copy, because the caller's arguments may be gone when the
    // answer runs. Whether the key fails, and which products it has, is looked up only then, so a
    // test may still change failing or categories after the request. A key without an entry is
    // answered with an empty list, which operator[] creates.
    answers.push_back([=, this] { failing.contains(key) ? Call(error) : Call(callback, categories[key]); });
  }
  void StartOrderAsync(const std::string&, const std::string&, bool, Callback<const std::string&>, Action) override {}
  void FinishOrderAsync(const std::string&, const std::optional<std::string>&, const std::string&, bool, Callback<bool>,
                        Action) override {}
  void CancelOrderAsync(const std::string&, Callback<bool>, const std::string&) override {}
  void GetProductBySkuAsync(const std::string&, Callback<const StoreProductPtr&>,
                            Callback<const std::string&>) override {}
  void GetInventory(const std::map<std::string, std::string>&, ProductsCallback, Action) override {}

  std::map<std::string, StoreProducts> categories;
  std::set<std::string> failing;
  /// Each request's answer, given when the test says.
  std::vector<Action> answers;

private:
  Journal& _journal;
};

class FakePromotions final : public IPromotionService {
public:
  explicit FakePromotions(Journal& journal) : _journal(journal) {}

  const std::vector<Promotion>& Promotions() const override { return promotions; }
  // Calls back before it returns, so whatever the helper does next happens in the same call: the
  // journal reads "promotions", "category chips" before the test has released a single answer.
  void GetTodayPromotionsAsync(PromotionsCallback callback, Action) override {
    _journal.push_back("promotions");
    Call(callback, promotions);
  }
  void GetPromotionByIdAsync(const std::string&, Callback<const Promotion&>, Action) override {}

  std::vector<Promotion> promotions;

private:
  Journal& _journal;
};

class FakeScreens final : public IScreenManager {
public:
  explicit FakeScreens(Journal& journal) : _journal(journal) {}

  void ShowScreen(const std::string&) override {}
  void ShowSpinner(const std::string&) override { _journal.push_back("spinner"); }
  void HideSpinner() override { _journal.push_back("no spinner"); }
  void ShowLoadingScreen(const std::string&, Action) override {}
  void HideLoadingScreen() override {}
  void AssignWorldCamera(QQuickItem*, bool) override {}

private:
  Journal& _journal;
};

// Keeps each dialog's close action instead of running it, so that a test decides when the player
// closes the dialog, even after the presenter was disposed.
class FakePopups final : public QuietPopups {
public:
  explicit FakePopups(Journal& journal) : _journal(journal) {}

  void ShowMessageDialog(const std::string& title, const std::string& message, const std::string&, Action onClose,
                         Action, bool) override {
    // Title and message become one entry, as in "Reloaded! Your purchase is complete.", where
    // "Reloaded!" is the title.
    _journal.push_back(title + " " + message);
    closes.push_back(std::move(onClose));
  }

  std::vector<Action> closes;

private:
  Journal& _journal;
};

// Keeps no journal of its own. It records the SKUs in bought and holds one callback, so a second
// purchase replaces the callback of the first.
class FakePurchases final : public IPurchaseService {
public:
  PurchaseServiceStatus Status() const override { return status; }
  void PurchaseItem(const StoreProductPtr& product, StatusCallback statusCallback) override {
    bought.push_back(product->Sku());
    callback = std::move(statusCallback);
  }
  void Setup(Action) override {}

  // Leaves the callback in place, so that one purchase can be reported as Started and then as
  // Completed.
  void Report(PurchaseStatus status, std::string message = {}, PurchaseError error = PurchaseError::None) {
    Call(callback, PurchaseStatusInfo{.PurchaseStatus = status, .Message = std::move(message), .Error = error});
  }

  PurchaseServiceStatus status = PurchaseServiceStatus::Ready;
  std::vector<std::string> bought;
  StatusCallback callback;
};

class FakeBalances final : public IBalanceService {
public:
  explicit FakeBalances(Journal& journal) : _journal(journal) {}

  // Only records the request and never delivers an amount. A request without a balance id is
  // written as "reload " with nothing after it.
  void LoadBalanceAsync(BalanceId balanceId, AmountCallback, Action) override {
    _journal.push_back("reload " + balanceId.value_or(""));
  }
  void UpdateBalanceAsync(BalanceAdjustment, AmountCallback, Action) override {}
  void SetBalanceAsync(BalanceId, std::int64_t, AmountCallback) override {}
  void DeleteBalanceAsync(BalanceId, Action) override {}

private:
  Journal& _journal;
};

/// Tells states and tiles by name in the journal.
class FakeShopView final : public IShopView, public IPromotionView {
public:
  explicit FakeShopView(Journal& journal) : _journal(journal) {}

  void ShowState(ShopViewStates state) override {
    // Indexed by the enum's numeric value, so the names must stand in the order of ShopViewStates.
    // An enumerator put in the middle without its name here would shift the later ones.
    static constexpr std::array Names{"ProductsHidden", "ProductSelection", "ValidatingPurchase", "PromotionEnded",
                                      "PurchaseError",  "ShopNotAvailable", "Initialising"};
    _journal.push_back(Names[static_cast<int>(state)]);
  }
  void SetPurchaseError(PurchaseError error) override { _journal.push_back(std::string(NameOf(error))); }
  // Writes the type and the SKUs of that type in list order, as in "chip: chips500 chips100".
  // Packs of another type are passed over, but a product that is no currency pack throws before
  // anything is written, which lets a test see how the presenter handles a view that refuses a
  // product.
  void PopulateProducts(const std::string& type, const StoreProducts& products) override {
    std::string shown = type + ":";
    for (const StoreProductPtr& product : products) {
      const auto pack = std::dynamic_pointer_cast<VirtualCurrencyProduct>(product);
      if (!pack) throw std::invalid_argument("cannot show " + product->Sku());
      if (pack->BalanceType() == type) shown += " " + pack->Sku();
    }
    _journal.push_back(shown);
  }
  int GetTotalActiveProducts() const override { return 6; }
  // Written before the event is raised, so "close" stands ahead of anything the listeners add to
  // the journal.
  void CloseShop() override {
    _journal.push_back("close");
    Closing.Raise();
  }

  void SetPromoView(const Promotion& promotion) override { _journal.push_back("banner " + promotion.Id); }
  void SetPromotionActive(bool active) override { _journal.push_back(active ? "active" : "inactive"); }
  void OnPromotionEnds() override { _journal.push_back("ended"); }

private:
  Journal& _journal;
};

// Builds a currency pack whose type and amount sit in the JSON attributes. The price is 0.99 for
// each pack, so tests that compare packs tell them apart by amount and place in the list. The
// default store is the one whose packs the catalogue keeps; another store name makes a pack that
// it drops.
std::shared_ptr<ShopProduct> Pack(std::string sku, std::string type, std::int64_t amount,
                                  std::vector<std::string> promotions = {}, std::string store = "GOOGLE_PLAY") {
  return std::make_shared<ShopProduct>(VirtualCurrencyProduct(BaseStoreProduct::Fields{
      .Sku = std::move(sku),
      .Prices = {{.currencyCode = "USD", .amount = 0.99}},
      .StoreIds = {{"id", store}},
      .Promo = std::make_shared<PromoData>(PromoData{.PromotionsApplied = std::move(promotions)}),
      .Attributes = std::make_shared<const Json>(Json{{"balanceType", type}, {"balanceAmount", amount}})}));
}

// The value is a percentage on top of the pack: 100 doubles it and is shown as "2X".
Promotion Bonus(std::string id, int value, ActionType type = ActionType::BONUS) {
  return {.Id = std::move(id), .Action = {.Type = type, .Value = value}};
}

// Wires the fakes to one journal and one bus. The constructor body runs after the members exist,
// so it can fill the configuration and the store from the packs declared below.
class ShopTest : public PlatformTest {
protected:
  ShopTest() {
    // The category list is a string that holds JSON text, not a nested object, so the helper has
    // to parse it a second time.
    config.Update(Json{{"store.isEnabled", true}, {"store.categoryKey", R"({"ids": ["chips", "gold"]})"}});
    store.categories = {{"chips", {chips500, chips100}}, {"gold", {gold10}}};
    subscriptions += bus.Subscribe<ShopDisplayedSignal>([this](const auto&) { journal.push_back("displayed"); });
    subscriptions += bus.Subscribe<ShopClosedSignal>([this](const auto&) { journal.push_back("closed"); });
    subscriptions += bus.Subscribe<ShopChangeTabSignal>(
        [this](const ShopChangeTabSignal& signal) { journal.push_back("tab " + signal.NewTab); });
    subscriptions += bus.Subscribe<ShopTriggeredSignal>([this](const ShopTriggeredSignal& signal) {
      journal.push_back("triggered " + signal.Trigger + " " + signal.Tab);
    });
    subscriptions += bus.Subscribe<ShopPurchaseCompletedSignal>([this](const ShopPurchaseCompletedSignal& signal) {
      journal.push_back(
          fmt::format("completed {} {}", signal.PurchaseSignal.ChipsGained, signal.PurchaseSignal.GoldGained));
    });
  }

  /// Opens the shop and answers its catalogue requests.
  void Open() {
    // Emplacing destroys a presenter left from an earlier call, so one test can open the shop
    // several times.
    presenter.emplace(helper, config, screens, popups, purchases, balances, bus);
    presenter->RegisterView(view);
    AnswerAll();
  }

  // Looks at the queue again after each answer, because an answer can add a request: answering
  // "chips" makes the helper ask for "gold", and both are served by one call.
  void AnswerAll() {
    while (!store.answers.empty()) Call(Pop(store.answers));
  }

  // Takes the action out of the queue before it is run. Running it may append to the same vector,
  // and a reallocation would then move the closure while it executes. The queue must not be empty.
  static Action Pop(std::vector<Action>& actions) {
    Action first = std::move(actions.front());
    actions.erase(actions.begin());
    return first;
  }

  // Names two promotions, so the tests can check which of them gives the pack its badge.
  const std::shared_ptr<ShopProduct> chips500 = Pack("chips500", "chip", 500, {"discount", "double"});
  const std::shared_ptr<ShopProduct> chips100 = Pack("chips100", "chip", 100);
  const std::shared_ptr<ShopProduct> gold10 = Pack("gold10", "gold", 10);
  // Declared before the fakes, which bind a reference to it, and therefore destroyed after them.
  Journal journal;
  FeatureConfigModel config;
  FakeStore store{journal};
  FakePromotions promotions{journal};
  FakeScreens screens{journal};
  FakePopups popups{journal};
  FakePurchases purchases;
  FakeBalances balances{journal};
  FakeShopView view{journal};
  SignalBus bus;
  ShopHelper helper{config, promotions, store};
  std::optional<ShopPresenter> presenter;
  // Declared last and so destroyed first: the handlers capture the fixture and write to the
  // journal, and they go while the bus and the journal still exist.
  Subscriptions subscriptions;
};

TEST_F(ShopTest, TheCatalogueFetchesThePromotionsThenEachCategoryInTurnAndKeepsGooglePlayPacks) {
  store.categories["chips"].push_back(Pack("amazon", "chip", 1, {}, "AMAZON"));
  // The pack names both promotions, but only the BONUS one counts: 200 percent extra gives 200 /
  // 100 + 1 = 3, hence "3X" below. The discount of 900 would have given "10X".
  promotions.promotions = {Bonus("discount", 900, ActionType::DISCOUNT), Bonus("double", 200)};
  StoreProducts received;
  helper.GetProducts([&](const StoreProducts& products) { received = products; }, [&] { journal.push_back("error"); });
  // One category at a time: "gold" is not requested until "chips" has been answered.
  ASSERT_THAT(journal, ElementsAre("promotions", "category chips"));
  Call(Pop(store.answers));
  EXPECT_EQ(journal.back(), "category gold");
  Call(Pop(store.answers));
  // Compares pointers, so the helper must pass on the store's own objects. That is also why the
  // promotion values can be read from chips500 afterwards. The pack for the other store has been
  // dropped.
  EXPECT_THAT(received, ElementsAre(chips500, chips100, gold10));
  EXPECT_EQ(chips500->PromoData()->Value, "3X");
  EXPECT_EQ(chips500->PromoData()->Type, ActionType::BONUS);
  EXPECT_EQ(chips100->PromoData()->Value, std::nullopt);

  // The multiplier is rounded down to a whole number: 99 stays at 1X, 100 reaches 2X, and 150 is
  // still 2X.
  for (const auto& [value, shown] :
       std::vector<std::pair<int, std::string>>{{99, "1X"}, {100, "2X"}, {150, "2X"}, {300, "4X"}}) {
    promotions.promotions = {Bonus("double", value)};
    // Cleared first, so that a value left by the previous round cannot satisfy the check.
    chips500->PromoData()->Value.reset();
    // Only the value written into the pack matters here, so no callback is passed.
    helper.GetProducts({});
    AnswerAll();
    EXPECT_EQ(chips500->PromoData()->Value, shown) << value;
  }
}

TEST_F(ShopTest, AMissingOrUnreadableCategoryListOrAFailedCategoryEndsInOneError) {
  // Four ways to have no usable list: text that is not JSON, an empty list, an object without ids,
  // and an array where an object is expected.
  for (const Json& value : {Json("not json"), Json(R"({"ids": []})"), Json(R"({"other": 1})"), Json(R"([1])")}) {
    config.Update(Json{{"store.categoryKey", value}});
    int errors = 0;
    helper.GetProducts([&](const StoreProducts&) { ADD_FAILURE(); }, [&] { ++errors; });
    // Checked without releasing any answer, so the error must arrive inside the call. The empty
    // journal below shows that neither promotions nor categories were requested.
    EXPECT_EQ(errors, 1) << value;
  }
  EXPECT_THAT(journal, IsEmpty());

  config.Update(Json{{"store.categoryKey", R"({"ids": ["chips", "gold"]})"}});
  // The first category fails, so the helper reports one error and never asks for "gold".
  store.failing = {"chips"};
  int errors = 0;
  helper.GetProducts([&](const StoreProducts&) { ADD_FAILURE(); }, [&] { ++errors; });
  AnswerAll();
  EXPECT_EQ(errors, 1);
  EXPECT_THAT(journal, ElementsAre("promotions", "category chips"));
}

// The two lookups complement each other: when no pack covers the amount the first gives null, and
// a caller can turn to the second. The gold pack and the avatar are there to be ignored, although
// gold has the largest amount.
TEST_F(ShopTest, TheTopUpTakesTheCheapestPackThatCoversTheAmountOrElseTheBiggest) {
  const StoreProducts products{Pack("a", "chip", 100),  Pack("b", "chip", 500),
                               Pack("c", "chip", 500),  Pack("d", "chip", 1000),
                               Pack("g", "gold", 5000), std::make_shared<AvatarProduct>(BaseStoreProduct::Fields{})};
  const auto sku = [](const ShopHelper::CurrencyProductPtr& pack) { return pack ? pack->Sku() : "none"; };
  // Both b and c cover 300 with 500 at the same price, and the earlier one in the list wins.
  EXPECT_EQ(sku(ShopHelper::GetCheapestVirtualCurrencyProductOverAmount(products, 300, "chip")), "b");
  EXPECT_EQ(sku(ShopHelper::GetCheapestVirtualCurrencyProductOverAmount(products, 0, "chip")), "a");
  // The largest chip pack holds 1000, so nothing covers 2000; the gold pack of 5000 does not
  // count.
  EXPECT_EQ(sku(ShopHelper::GetCheapestVirtualCurrencyProductOverAmount(products, 2000, "chip")), "none");
  EXPECT_EQ(sku(ShopHelper::GetBiggestVirtualCurrencyProduct(products, "chip")), "d");
  EXPECT_EQ(sku(ShopHelper::GetBiggestVirtualCurrencyProduct(products, "scratcher")), "none");
}

TEST_F(ShopTest, TheShopShowsItsPacksOnlyWhenItsSwitchIsOnAndTheStoreIsAvailable) {
  struct Case {
    Json Config;
    PurchaseServiceStatus Status;
  };
  // An absent switch counts as off, and a switch that is on does not help when the store is not
  // available. In each case the journal shows no spinner started and no catalogue request.
  for (const Case& refused : {Case{Json::object(), PurchaseServiceStatus::Ready},
                              Case{Json{{"store.isEnabled", false}}, PurchaseServiceStatus::Ready},
                              Case{Json{{"store.isEnabled", true}}, PurchaseServiceStatus::NotAvailable}}) {
    journal.clear();
    // Starts from an empty model, because the fixture's constructor has already turned the switch
    // on and the first case needs it absent.
    config = FeatureConfigModel();
    config.Update(refused.Config);
    purchases.status = refused.Status;
    Open();
    EXPECT_THAT(journal, ElementsAre("ShopNotAvailable", "no spinner", "displayed")) << refused.Config;
    presenter->Dispose();
  }

  journal.clear();
  config.Update(Json{{"store.isEnabled", true}, {"store.categoryKey", R"({"ids": ["chips", "gold"]})"}});
  // A service that is not initialised yet does not stop the shop from loading; NotAvailable does.
  purchases.status = PurchaseServiceStatus::Uninitialized;
  Open();
  // "displayed" falls between the two categories because registering the view returns while
  // "chips" is still unanswered. Both tabs are filled before the state changes, and the spinner
  // goes last.
  EXPECT_THAT(journal, ElementsAre("spinner", "promotions", "category chips", "displayed", "category gold",
                                   "chip: chips500 chips100", "gold: gold10", "ProductSelection", "no spinner"));
}

TEST_F(ShopTest, AProductThatNoTileCanShowClosesTheShop) {
  // The avatar carries the accepted store id, so the catalogue lets it through and the view is the
  // one to throw. The presenter must turn that into ShopNotAvailable, hide the spinner and log the
  // exception's text.
  store.categories["chips"].insert(
      store.categories["chips"].begin(),
      std::make_shared<AvatarProduct>(BaseStoreProduct::Fields{.Sku = "look", .StoreIds = {{"id", "GOOGLE_PLAY"}}}));
  Open();
  EXPECT_EQ(journal.back(), "no spinner");
  EXPECT_EQ(journal[journal.size() - 2], "ShopNotAvailable");
  EXPECT_TRUE(TestLog::Contains("cannot show look"));
}

TEST_F(ShopTest, ACatalogueThatArrivesAfterTheShopClosedOnlyHidesTheSpinner) {
  presenter.emplace(helper, config, screens, popups, purchases, balances, bus);
  presenter->RegisterView(view);
  // Disposed while "chips" is still waiting. The helper goes on to fetch "gold", but the presenter
  // must not touch the view any more; only the spinner, which belongs to the whole screen, is
  // still hidden.
  presenter->Dispose();
  journal.clear();
  AnswerAll();
  EXPECT_THAT(journal, ElementsAre("category gold", "no spinner"));
}

TEST_F(ShopTest, ABoughtPackClosesTheShopAndTheReloadedDialogReloadsItsBalanceEvenAfterThePresenterHasGone) {
  Open();
  view.ProductSelected.Raise(1, gold10);
  // A cancelled purchase must leave the shop ready for the next one, and it opens no dialog: a
  // single close action is expected further down.
  purchases.Report(PurchaseStatus::Cancelled);
  view.ProductSelected.Raise(0, chips500);
  journal.clear();
  purchases.Report(PurchaseStatus::Started);
  purchases.Report(PurchaseStatus::Completed);
  // The signal carries 500 chips and 0 gold, taken from the selected pack. The balance is not
  // reloaded yet, as that waits for the dialog to close.
  EXPECT_THAT(journal, ElementsAre("no spinner", "completed 500 0", "close", "Reloaded! Your purchase is complete."));
  presenter->Dispose();
  journal.clear();
  ASSERT_EQ(popups.closes.size(), 1u);
  // Runs after Dispose, so the close action must not depend on a view that is still registered. It
  // reloads "chip", the type of the pack bought last.
  Call(popups.closes.front());
  EXPECT_THAT(journal, ElementsAre("reload chip"));
}

TEST_F(ShopTest, TheErrorPanelTellsWhatBecameOfTheMoneyFromTheErrorsStatusAndNotItsText) {
  struct Case {
    const char* message;
    PurchaseError error;
    const char* told;
  };
  Open();
  // Three cases share one message and differ only in the error, so a presenter that read the text
  // could not pass them all.
  for (const Case& error :
       {Case{"Order verification failed", PurchaseError::VerificationPending, "VerificationPending"},
        Case{"Order verification refused", PurchaseError::VerificationRefused, "VerificationRefused"},
        Case{"The store cannot sign payments", PurchaseError::StoreCannotSign, "StoreCannotSign"},
        Case{"Order verification failed", PurchaseError::NotTaken, "NotTaken"},
        // A report without a status took nothing.
        Case{"Order verification failed", PurchaseError::None, "NotTaken"}}) {
    view.ProductSelected.Raise(0, chips500);
    journal.clear();
    purchases.Report(PurchaseStatus::Error, error.message, error.error);
    // The error is set before the state changes, so the panel has its text when it appears.
    EXPECT_THAT(journal, ElementsAre("no spinner", error.told, "PurchaseError")) << error.message;
  }
}

// Without a view there is no dialog whose closing could reload the balance, so the reload follows
// the report directly. The spinner must still be hidden.
TEST_F(ShopTest, AReportForAClosedShopStillEndsThePurchase) {
  Open();
  view.ProductSelected.Raise(0, gold10);
  presenter->Dispose();
  journal.clear();
  purchases.Report(PurchaseStatus::Completed);
  EXPECT_THAT(journal, ElementsAre("no spinner", "reload gold"));
  EXPECT_THAT(popups.closes, IsEmpty());
}

TEST_F(ShopTest, TheBannerShowsTheFirstStorePromotionWithAShopPictureAndGoesWhenThatOneEnds) {
  const Sprite picture = Sprite::FromBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"/>)");
  ASSERT_TRUE(picture);
  // "plain" comes first but has no shop picture, so "pictured" is chosen; "second" has a picture
  // too and loses by its place in the list.
  promotions.promotions = {Bonus("plain", 100), Bonus("pictured", 100), Bonus("second", 100)};
  promotions.promotions[1].Images[ImageType::SHOP] = picture;
  promotions.promotions[2].Images[ImageType::SHOP] = picture;
  StorePromotionPresenter promotionPresenter(promotions);
  promotionPresenter.RegisterView(view);
  // The end of a promotion that is not on the banner must leave the banner alone, so only the next
  // event writes "ended".
  promotions.PromoEnded.Raise("plain");
  promotions.PromoEnded.Raise("pictured");
  EXPECT_THAT(journal, ElementsAre("active", "banner pictured", "ended"));

  journal.clear();
  promotions.promotions = {Bonus("a", 1), Bonus("b", 1)};
  // Makes the presenter choose again from the replaced list, without registering the view a second
  // time.
  promotions.PromosUpdated.Raise();
  EXPECT_THAT(journal, ElementsAre("active", "banner b"));
}

/// A selector whose sub-screens change when the test says.
class FakeSelector final : public ISubScreenSelector {
public:
  void SetMasterData(QQuickItem*, const std::vector<QQuickItem*>&, const std::vector<SubscreenData>&,
                     std::string) override {}
  void SelectPreviousSubscreen() override {}
  bool HasPreviousSubscreen() const override { return false; }
  // Selecting the current screen raises nothing, so a caller cannot wait for an event in that
  // case. The new id is stored even when madeAtOnce is false; the test then raises the event
  // itself.
  void SelectScreen(const std::string& id) override {
    if (id == current) return;
    current = id;
    if (madeAtOnce) SubscreenChanged.Raise(id);
  }
  std::string GetCurrentSubscreenId() const override { return current; }
  bool IsAtDefaultSubscreen() const override { return current == "LOBBY"; }
  void Dispose() override {}

  std::string current = "LOBBY";
  bool madeAtOnce = false;
};

TEST_F(ShopTest, OpeningTheStoreChoosesTheTabAndCompletesOnceTheShopIsShown) {
  FakeSelector selector;
  ShopViewModel model(bus);
  // The test keeps no handle on the command, yet its completion must still arrive when the event
  // is raised later.
  const auto open = [&](std::string tab) {
    std::make_shared<OpenStoreCommand>(selector, model, bus)
        ->Execute({.OnCompletedCallback = [this] { journal.push_back("done"); }, .BalanceType = std::move(tab)});
  };
  open("chip");
  EXPECT_THAT(journal, ElementsAre("tab chip", "triggered deeplink chip"));
  selector.SubscreenChanged.Raise("SHOP");
  // Raises the event only, and current stays "SHOP", which the next part relies on. A second
  // change of screen must not complete the command again.
  selector.SubscreenChanged.Raise("LOBBY");
  EXPECT_EQ(journal.back(), "done");
  EXPECT_EQ(std::ranges::count(journal, "done"), 1);

  // Already shown: the command has nothing to wait for.
  journal.clear();
  open("gold");
  EXPECT_THAT(journal, ElementsAre("tab gold", "triggered deeplink gold", "done"));

  // Made at once, the shop completes the command before the tab changes.
  journal.clear();
  // Back to the lobby, since selecting "SHOP" while it is current would return without raising the
  // event.
  selector.current = "LOBBY";
  selector.madeAtOnce = true;
  open("chip");
  EXPECT_THAT(journal, ElementsAre("done", "tab chip", "triggered deeplink chip"));
}

}  // namespace
}  // namespace vorlix
