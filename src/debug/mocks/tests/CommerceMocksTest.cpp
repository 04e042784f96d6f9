#include <gmock/gmock.h>

#include "debug/mocks/CommerceMocks.h"
#include "ostrel/assets/IImageLoadingService.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

using testing::ElementsAre;

TEST(StoreServiceMock, OffersTwelvePacksWhateverTheCategory) {
  StoreServiceMock store;
  StoreProducts products;
  store.GetStoreProductsByCategoryAsync("anything", [&](const StoreProducts& got) { products = got; }, {});
  ASSERT_EQ(products.size(), 12U);

  const auto& first = dynamic_cast<const VirtualCurrencyProduct&>(*products[0]);
  EXPECT_EQ(first.Sku(), "KSTTokensOption1");
  EXPECT_EQ(first.Name(), first.Sku());
  EXPECT_EQ(first.BalanceAmount(), 1'500'000'000);
  EXPECT_EQ(first.BalanceType(), "chip");
  EXPECT_EQ(first.Price()->amount, static_cast<double>(144.2F));
  ASSERT_EQ(first.StoreIds().size(), 1U);
  EXPECT_EQ(first.StoreIds()[0].Id, "dev_224_8675309140430224908_224");
  EXPECT_FALSE(first.PromoData());

  const auto& gold = dynamic_cast<const VirtualCurrencyProduct&>(*products[6]);
  EXPECT_EQ(gold.Sku(), "KSTGoldOption1");
  EXPECT_EQ(gold.BalanceType(), "gold");
  EXPECT_EQ(gold.Price()->amount, 89.98999786376953);
  EXPECT_EQ(gold.StoreIds().size(), 2U);
  EXPECT_EQ(products[11]->Sku(), "KSTGoldOption6");

  StoreProducts again;
  store.GetStoreProducts([&](const StoreProducts& got) { again = got; }, {});
  EXPECT_NE(again[0], products[0]) << "each call gives a new copy";
}

TEST(StoreServiceMock, OrdersSucceedAndAnySkuFindsTheTokenPack) {
  StoreServiceMock store;
  std::string order;
  store.StartOrderAsync("KSTGoldOption2", "gold", true, [&](const std::string& id) { order = id; }, {});
  EXPECT_EQ(order, "Order1");
  std::vector<bool> answers;
  store.FinishOrderAsync("receipt", order, "", false, [&](bool ok) { answers.push_back(ok); }, {});
  store.CancelOrderAsync(
      order, [&](bool ok) { answers.push_back(ok); }, "changed mind");
  EXPECT_THAT(answers, ElementsAre(true, true));

  StoreProductPtr pack;
  store.GetProductBySkuAsync("no such sku", [&](const StoreProductPtr& got) { pack = got; }, {});
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->Price()->amount, 99.99);
  EXPECT_THAT(pack->PromoData()->PromotionsApplied, ElementsAre("id1"));
  EXPECT_EQ(dynamic_cast<const VirtualCurrencyOriginalData&>(*pack->OriginalData()).TokensAmount, 3'000'000);

  bool inventory = false;
  store.GetInventory({}, [&](const StoreProducts& owned) { inventory = owned.empty(); }, {});
  EXPECT_TRUE(inventory);
}

/// Answers each download when the test says so.
class HeldImages final : public IImageLoadingService {
public:
  void DownloadImage(const std::string&, const std::string&, Callback<Sprite>, bool, bool) override {}
  void DownloadImages(const std::vector<std::string>& urls, const std::string& folder,
                      Callback<const SpritesByUrl&> callback, bool, bool) override {
    Folders.push_back(folder);
    _held.push_back([urls, callback = std::move(callback)] {
      SpritesByUrl sprites;
      for (const std::string& url : urls)
        if (!url.empty()) sprites[url] = Sprite::Named(url);
      callback(sprites);
    });
  }
  void CleanCache() override {}
  void CleanServiceFolder(const std::string&) override {}

  void Deliver() {
    for (Action& answer : std::exchange(_held, {})) answer();
  }

  std::vector<std::string> Folders;

private:
  std::vector<Action> _held;
};

class PromotionServiceMockTest : public PlatformTest {
protected:
  PromotionServiceMockTest() {
    subscriptions += promotions.PromosUpdated.Subscribe([this] { ++updates; });
    subscriptions += promotions.PromoEnded.Subscribe([this](const std::string& id) { ended.push_back(id); });
  }

  void Fetch() {
    promotions.GetTodayPromotionsAsync({}, {});
    images.Deliver();
  }

  HeldImages images;
  PromotionServiceMock promotions{"https://pictures.example", images, clock, loop, application};
  Subscriptions subscriptions;
  int updates = 0;
  std::vector<std::string> ended;
};

TEST_F(PromotionServiceMockTest, AFetchMakesTwoPromotionsThatEndOneAfterTheOther) {
  std::vector<Promotion> delivered;
  promotions.GetTodayPromotionsAsync([&](const std::vector<Promotion>& got) { delivered = got; }, {});
  EXPECT_TRUE(promotions.Promotions().empty()) << "until the pictures have come";
  images.Deliver();
  EXPECT_THAT(images.Folders, ElementsAre("promotionsMock", "promotionsMock"));
  ASSERT_EQ(delivered.size(), 2U);
  EXPECT_EQ(delivered[0].Id, "id1");
  EXPECT_EQ(delivered[0].Priority, 10);
  EXPECT_EQ(delivered[0].Action.Type, ActionType::BONUS);
  EXPECT_EQ(delivered[0].Action.Value, 1900);
  EXPECT_EQ(delivered[0].Image(ImageType::TILE), Sprite::Named("https://pictures.example/TILE.png"));
  EXPECT_EQ(delivered[0].Images.size(), 3U);
  EXPECT_TRUE(delivered[1].Images.empty());
  EXPECT_EQ(delivered[1].To - delivered[1].From, std::chrono::seconds(25));
  EXPECT_EQ(updates, 1);

  Run(11s);
  EXPECT_THAT(ended, ElementsAre("id1"));
  EXPECT_EQ(promotions.Promotions().size(), 1U);
  EXPECT_EQ(updates, 2);
  Run(15s);
  EXPECT_THAT(ended, ElementsAre("id1", "id2"));
  EXPECT_TRUE(promotions.Promotions().empty());
  EXPECT_EQ(updates, 2) << "not raised for the empty list";

  Fetch();
  EXPECT_EQ(promotions.Promotions().size(), 2U);
  EXPECT_EQ(updates, 3);
}

TEST_F(PromotionServiceMockTest, ComingBackAfterBothEndsRaisesBothAtOnce) {
  Fetch();
  application.FocusChanged.Raise(false);
  Run(60s);
  EXPECT_TRUE(ended.empty()) << "the timer went with the focus";
  application.FocusChanged.Raise(true);
  EXPECT_THAT(ended, ElementsAre("id1", "id2"));
  EXPECT_TRUE(promotions.Promotions().empty());
}

TEST_F(PromotionServiceMockTest, ByIdFindsAPromotionOrCallsTheError) {
  std::optional<Promotion> found;
  promotions.GetPromotionByIdAsync("id2", [&](const Promotion& got) { found = got; }, {});
  images.Deliver();
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->Image(ImageType::SHOP));

  bool missing = false;
  promotions.GetPromotionByIdAsync(
      "id3", [](const Promotion&) { FAIL(); }, [&] { missing = true; });
  images.Deliver();
  EXPECT_TRUE(missing);
}

TEST_F(PromotionServiceMockTest, LogoutStopsTheTimer) {
  Fetch();
  promotions.OnUserLogout();
  Run(30s);
  EXPECT_TRUE(ended.empty());
}

}  // namespace
}  // namespace vorlix
