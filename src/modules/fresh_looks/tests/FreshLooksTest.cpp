/*
 * Checks the shop's order, the carousel's index arithmetic, the real service against fakes and the
 * mock service. Look() builds products and SkusOf() turns a list into short strings, so one
 * expectation covers both order and ownership. The service tests share a fixture whose fake store
 * answers from plain fields and can be told to fail either request. The tests count callbacks
 * right after the call, which works because the fakes answer before they return.
 */
#include "modules/account/KstUser.h"
#include "modules/fresh_looks/FreshLooksServiceMock.h"
#include "modules/fresh_looks/LoopedCarousel.h"
#include "modules/fresh_looks/internal/FreshLooksService.h"
#include "modules/gigs/tests/FakeAccount.h"
#include "ostrel/feature_config/FeatureConfigModel.h"

namespace vorlix {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

// The name defaults to the SKU, so looks alike in all else are still ordered by it.
std::shared_ptr<AvatarProduct> Look(std::string sku, std::int64_t rank, std::string currency, double amount,
                                    std::string name = "") {
  if (name.empty()) name = sku;
  return std::make_shared<AvatarProduct>(BaseStoreProduct::Fields{
      .Sku = sku,
      .Name = name,
      .Prices = {{.currencyType = ProductPrice::CurrencyType::VIRTUAL, .currencyCode = currency, .amount = amount}},
      .Attributes = std::make_shared<const Json>(
          Json{{"avatarId", "id-" + sku}, {"avatarName", name}, {"avatarTheme", "classic"}, {"avatarRank", rank}})});
}

std::vector<std::string> SkusOf(const std::vector<FreshLookPtr>& looks) {
  std::vector<std::string> skus;
  // An asterisk marks an owned look: "tycoon*".
  for (const FreshLookPtr& look : looks) skus.push_back(look->Product()->Sku() + (look->Owned() ? "*" : ""));
  return skus;
}

TEST(FreshLooksOrder, SortsByRankThenChipsBeforeGoldThenPriceThenNameIgnoringCase) {
  std::vector<FreshLookPtr> looks;
  // Each look tests one rule: "first" leads by rank despite its 900 gold, and "late" comes last
  // though it is free. Within rank 1, 5 gold comes after 500 chips, and the star look at 50 goes
  // before the chip looks at 100, since only gold is set apart.
  for (auto product : {Look("gold-cheap", 1, "gold", 5), Look("chip-dear", 1, "chip", 500), Look("late", 2, "chip", 0),
                       Look("b", 1, "chip", 100, "bravo"), Look("a", 1, "chip", 100, "Alpha"),
                       Look("star-cheap", 1, "star", 50), Look("first", 0, "gold", 900)}) {
    looks.push_back(std::make_shared<FreshLooksDataModel>(product, false));
  }
  // This sort isn't stable, so the exact result below also shows that no two looks tie.
  std::ranges::sort(looks, ComesBefore);
  EXPECT_THAT(SkusOf(looks), ElementsAre("first", "star-cheap", "a", "b", "chip-dear", "gold-cheap", "late"));
}

TEST(FreshLooksOrder, TwoCurrenciesOtherThanGoldAreAlikeWhicheverWayTheyAreCompared) {
  const FreshLooksDataModel chips(Look("c", 1, "chip", 10), false);
  const FreshLooksDataModel stars(Look("s", 1, "star", 10), false);
  // Same rank, price and, but for the name, nothing else: each way round gives the opposite answer.
  EXPECT_EQ(chips.CompareTo(stars), -stars.CompareTo(chips));
  // Same name, rank and amount as `chips` but in another currency: the result is 0, so the
  // currency alone doesn't part them.
  const FreshLooksDataModel same(Look("c", 1, "star", 10), false);
  EXPECT_EQ(chips.CompareTo(same), 0);
}

TEST(LoopedCarouselTest, BuildsAnOddNumberOfCardsAtMostTheLimit) {
  // Pairs of looks and expected cards, with room for 21: 4 looks give 3 cards, since an even
  // number loses one, and 30 are cut to 21.
  const std::vector<std::pair<int, int>> cases{{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {21, 21}, {22, 21}, {30, 21}};
  for (const auto& [looks, cards] : cases) EXPECT_EQ(LoopedCarousel::CardCount(21, looks), cards) << looks << " looks";
}

TEST(LoopedCarouselTest, TheEndsWrapRoundTheSelectionAndFollowEachStep) {
  LoopedCarousel carousel;
  // The middle is 1, so Max is 1 + 3 / 2 = 2 and Min is 2 - 3 + 1 = 0: nothing wraps yet.
  carousel.Reset(/*selection=*/1, /*looks=*/5, /*cards=*/3);
  EXPECT_EQ(std::tie(carousel.Min, carousel.Selection, carousel.Max), std::make_tuple(0, 1, 2));
  // Centred on the first look, the left card wraps to the last one, 4.
  carousel.Reset(0, 5, 3);
  EXPECT_EQ(std::tie(carousel.Min, carousel.Selection, carousel.Max), std::make_tuple(4, 0, 1));
  // One step back moves all three by -1, and the selection wraps from 0 to 4.
  carousel.Step(-1);
  EXPECT_EQ(std::tie(carousel.Min, carousel.Selection, carousel.Max), std::make_tuple(3, 4, 0));
  // Six steps over five looks are a full round and one more, which undoes the step back.
  for (int i = 0; i < 6; ++i) carousel.Step(+1);
  EXPECT_EQ(std::tie(carousel.Min, carousel.Selection, carousel.Max), std::make_tuple(4, 0, 1));
  // A selection beyond the list wraps too: 7 % 2 is 1. With a single card, both ends are the
  // middle.
  carousel.Reset(7, 2, 1);
  EXPECT_EQ(std::tie(carousel.Min, carousel.Selection, carousel.Max), std::make_tuple(1, 1, 1));
  // Without looks there is nothing to divide by, so the index comes back as it was.
  EXPECT_EQ(LoopedCarousel{}.Wrap(-3), -3);
}

/// The avatar category and the inventory, as the store would answer them.
class FakeStore final : public IStoreService {
public:
  // The overrides with empty bodies call nothing back; a test that waited for one would see no
  // answer.
  void GetStoreProducts(ProductsCallback, Action) override {}
  void GetStoreProductsByCategoryAsync(const std::string& key, ProductsCallback callback, Action error) override {
    // The key is recorded before the answer, so a failed request leaves its trace as well.
    categoryKeys.push_back(key);
    categoryFails ? Call(error) : Call(callback, category);
  }
  void StartOrderAsync(const std::string&, const std::string&, bool, Callback<const std::string&>, Action) override {}
  void FinishOrderAsync(const std::string&, const std::optional<std::string>&, const std::string&, bool, Callback<bool>,
                        Action) override {}
  void CancelOrderAsync(const std::string&, Callback<bool>, const std::string&) override {}
  void GetProductBySkuAsync(const std::string&, Callback<const StoreProductPtr&>,
                            Callback<const std::string&>) override {}
  void GetInventory(const std::map<std::string, std::string>& query, ProductsCallback callback, Action error) override {
    inventoryQuery = query;
    inventoryFails ? Call(error) : Call(callback, inventory);
  }

  StoreProducts category;
  StoreProducts inventory;
  bool categoryFails = false;
  bool inventoryFails = false;
  std::vector<std::string> categoryKeys;
  std::map<std::string, std::string> inventoryQuery;
};

class FreshLooksServiceTest : public testing::Test {
protected:
  // The service reads the category key from the config at each fetch, so it has to be there before
  // a test starts one.
  FreshLooksServiceTest() { config.Update(Json{{"avatars.categoryKey", "avatars"}}); }

  FeatureConfigModel config;
  FakeStore store;
  FakeAuthentication authentication;
  KstUser me;
  UserModel userModel{me};
  // Declared after the fakes it refers to: members are built in order and destroyed in reverse, so
  // the fakes outlive it.
  FreshLooksService service{authentication, config, store, userModel};
  int done = 0;
  int failed = 0;
};

TEST_F(FreshLooksServiceTest, OwnedLooksComeFromTheInventoryAndTheRestFromTheCategory) {
  store.category = {Look("rookie", 1, "chip", 0), Look("captain", 5, "chip", 250000), Look("tycoon", 9, "gold", 10)};
  // The inventory's copy of a look is priced at nothing; another kind of product is no look.
  auto pack = std::make_shared<VirtualCurrencyProduct>(BaseStoreProduct::Fields{.Sku = "pack"});
  // "tycoon" is in both lists and must appear once, as owned. Its rank of 9 keeps it last although
  // this copy costs 0.
  store.inventory = {Look("tycoon", 9, "chip", 0), pack};
  service.FetchFreshLooks([&] { ++done; }, [&] { ++failed; });
  EXPECT_EQ(done, 1);
  EXPECT_THAT(store.categoryKeys, ElementsAre("avatars"));
  EXPECT_THAT(store.inventoryQuery,
              ElementsAre(Pair("limit", "300"), Pair("query", "{'items.attributeSet._id':'MobileAvatarAttributes'}")));
  EXPECT_THAT(SkusOf(service.FreshLooks()), ElementsAre("rookie", "captain", "tycoon*"));
}

TEST_F(FreshLooksServiceTest, EitherRequestFailingKeepsTheListAndCallsTheErrorBranch) {
  store.category = {Look("rookie", 1, "chip", 0)};
  // A first fetch that succeeds gives the service a list to keep.
  service.FetchFreshLooks({}, {});
  for (bool* fails : {&store.categoryFails, &store.inventoryFails}) {
    // Both flags are cleared, so that just one request fails in each round: the category's, then
    // the inventory's.
    store.categoryFails = store.inventoryFails = false;
    *fails = true;
    // The category is emptied so that a wrongly replaced list would show: "rookie" can only remain
    // from the first fetch.
    store.category.clear();
    service.FetchFreshLooks([&] { ++done; }, [&] { ++failed; });
  }
  EXPECT_EQ(done, 0);
  EXPECT_EQ(failed, 2);
  EXPECT_THAT(SkusOf(service.FreshLooks()), ElementsAre("rookie"));
}

TEST_F(FreshLooksServiceTest, SelectingALookWritesItsIdNameAndThemeToTheProfile) {
  service.SelectFreshLook(
      "avatar_05", "Captain", "midnight", [&] { ++done; }, [&] { ++failed; });
  // From here on the fake refuses updates, so the second choice must take the error branch.
  authentication.updateSucceeds = false;
  service.SelectFreshLook(
      "avatar_06", "Duchess", "midnight", [&] { ++done; }, [&] { ++failed; });
  EXPECT_EQ(std::tie(done, failed), std::make_tuple(1, 1));
  // The fake records the refused update too, hence two; the contents are checked on the first.
  ASSERT_EQ(authentication.updates.size(), 2u);
  EXPECT_EQ(authentication.updates[0],
            (Json{{"avatar", "avatar_05"}, {"avatarName", "Captain"}, {"avatarTheme", "midnight"}}));
}

TEST(FreshLooksServiceMockTest, MakesTwentyLooksWithEveryOtherOneOwnedAndInGold) {
  FreshLooksServiceMock mock;
  int done = 0;
  mock.FetchFreshLooks([&] { ++done; }, {});
  ASSERT_EQ(mock.FreshLooks().size(), 20u);
  EXPECT_EQ(done, 1);
  // The first look is number 1, so index 0 holds an odd number: gold, not owned, amount 0.
  const FreshLookPtr& first = mock.FreshLooks()[0];
  EXPECT_EQ(first->Product()->AvatarName(), "Avatar1");
  EXPECT_EQ(first->Product()->Price()->currencyCode, "gold");
  EXPECT_EQ(first->Product()->Price()->amount, 0);
  EXPECT_FALSE(first->Owned());
  EXPECT_TRUE(mock.FreshLooks()[1]->Owned());
  // Number 2 costs (2 + 3) % 4 * 10 = 10.
  EXPECT_EQ(mock.FreshLooks()[1]->Product()->Price()->amount, 10);
}

}  // namespace
}  // namespace vorlix
