/*
 * Feeds scripted JSON answers through the real store service and checks which product class comes
 * out. Each test builds its answer from product texts, fetches it through the fixture, and then
 * looks at the returned list or at the failure flag.
 */
#include "dorrix/core/tests/ScriptedBackend.h"
#include "modules/catalogue/CatalogueProducts.h"
#include "modules/catalogue/KSTStoreService.h"
#include "ostrel/authentication/tests/FakeSession.h"
#include "ostrel/backend/DORRIXTools.h"

namespace vorlix {
namespace {

/// A product of the attribute set `set`, with these attributes.
std::string Product(std::string_view sku, std::string_view set, std::string_view attributes) {
  // Doubled braces are fmt's escape for single ones. The sku also serves as name and store id, so
  // "look" gets the store id "g.look".
  return fmt::format(R"({{"_id": "{}", "name": "{}", "type": "SIMPLE",
    "attributeSet": {{"_id": "{}", "attributes": {}}},
    "_hooks": [{{"service": "dorrix-promotion", "relatedIds": ["double"]}}],
    "storeIds": [{{"id": "g.{}", "store": "GOOGLE_PLAY"}}],
    "prices": [{{"currencyType": "VIRTUAL", "currencyCode": "gold", "amount": 40}}]}})",
                     sku, sku, set, attributes, sku);
}

class KSTStoreServiceTest : public PlatformTest {
protected:
  // The reply is queued before the request goes out. The callbacks write to the local list by
  // reference, so the steps must deliver the answer before the function returns. After a failure
  // the list stays empty and the flag is true.
  StoreProducts Fetch(const std::string& answer) {
    backend.Reply(200, answer);
    StoreProducts products;
    failed = false;
    service.GetStoreProducts([&](const StoreProducts& got) { products = got; }, [&] { failed = true; });
    Step(3);
    return products;
  }

  bool failed = false;
  // The service is constructed from the three members above it, so they have to be declared first.
  dorrix::ScriptedBackend backend{*this};
  DORRIXTools tools;
  FakeSession authentication;
  KSTStoreService service{backend.context, tools, authentication};
};

// One answer mixes five sets, and the checks go by position, so the order of the products matters.
TEST_F(KSTStoreServiceTest, TheAttributeSetAloneChoosesTheKindOfEachProduct) {
  const StoreProducts products = Fetch(
      "[" +
      Product("shop", "MobileShopAttributes", R"({"balanceType": "chip", "balanceAmount": 500, "isBestValue": true})") +
      "," + Product("shouted", "MOBILESHOPATTRIBUTES", R"({"balanceType": "chip", "balanceAmount": 5})") + "," +
      Product("look", "MobileAvatarAttributes", R"({"avatarId": "fox", "balanceAmount": 1})") + "," +
      Product("busto", "BustoAttributes",
              R"({"balanceType": "chip", "caption": "Back in the game", "oldPrice": 4.99})") +
      "," + Product("plain", "Other", R"({"balanceType": "gold", "balanceAmount": 7})") + "]");
  ASSERT_EQ(products.size(), 5u);

  const auto shop = std::dynamic_pointer_cast<ShopProduct>(products[0]);
  ASSERT_TRUE(shop);
  EXPECT_TRUE(shop->IsBestValue());
  EXPECT_FALSE(shop->IsMostPopular());
  EXPECT_FALSE(shop->IsRookiePack());
  EXPECT_EQ(shop->BalanceAmount(), 500);
  EXPECT_EQ(shop->BalanceType(), "chip");

  // The upper-case set id matches no branch, so this product stays a plain currency pack although
  // its attributes would suit a shop tile.
  EXPECT_FALSE(std::dynamic_pointer_cast<ShopProduct>(products[1]));
  EXPECT_TRUE(std::dynamic_pointer_cast<VirtualCurrencyProduct>(products[1]));

  const auto look = std::dynamic_pointer_cast<AvatarProduct>(products[2]);
  ASSERT_TRUE(look);
  // The look carries a balanceAmount of 1, yet that does not make it a currency product: the set
  // id decides, not the attributes.
  EXPECT_FALSE(std::dynamic_pointer_cast<VirtualCurrencyProduct>(products[2]));
  EXPECT_EQ(look->AvatarId(), "fox");
  // Attributes that the answer leaves out read as an empty string or 0.
  EXPECT_EQ(look->AvatarName(), "");
  EXPECT_EQ(look->AvatarRank(), 0);
  EXPECT_EQ(look->OriginalData(), nullptr);
  EXPECT_TRUE(look->HasPromo());
  EXPECT_EQ(look->StoreIds()[0].Id, "g.look");
  EXPECT_EQ(look->Price()->amount, 40);

  const auto busto = std::dynamic_pointer_cast<BustoProduct>(products[3]);
  ASSERT_TRUE(busto);
  EXPECT_EQ(busto->Caption(), "Back in the game");
  EXPECT_DOUBLE_EQ(busto->OldPrice(), 4.99);

  EXPECT_FALSE(std::dynamic_pointer_cast<ShopProduct>(products[4]));
  EXPECT_EQ(std::dynamic_pointer_cast<VirtualCurrencyProduct>(products[4])->BalanceAmount(), 7);
}

// The first product is well formed, but the exception thrown for the bare one discards the whole
// list, so the caller gets the failure callback and no partial result.
TEST_F(KSTStoreServiceTest, AProductWithoutAnAttributeSetFailsTheWholeAnswer) {
  const StoreProducts products = Fetch("[" + Product("shop", "MobileShopAttributes", "{}") +
                                       R"(, {"_id": "bare", "name": "Bare", "storeIds": [], "prices": []}])");
  EXPECT_TRUE(products.empty());
  EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace vorlix
