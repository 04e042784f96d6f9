/*
 * Checks the rules that product records share: attribute conversion, the first price, when a
 * promotion counts, store names, and what a copy shares. `AnyProduct` opens the protected getters
 * and fills in just the fields a test needs. The last test uses the real currency pack, because
 * its balance getters and its narrowed `OriginalData` have to work on a copy too.
 */
#include <nlohmann/json.hpp>

#include "ostrel/store_products/StoreProduct.h"
#include "tests/harness/TestPlatform.h"

namespace vorlix {
namespace {

/// A product of no particular kind, whose attribute getters a test may call.
class AnyProduct final : public BaseStoreProduct {
public:
  // Fields left out of the list keep their defaults, so the SKU and name are empty and there are
  // no store ids or original data.
  explicit AnyProduct(Json attributes, std::vector<ProductPrice> prices = {},
                      std::shared_ptr<vorlix::PromoData> promo = nullptr)
      : BaseStoreProduct({.Prices = std::move(prices),
                          .Promo = std::move(promo),
                          .Attributes = std::make_shared<const Json>(std::move(attributes))}) {}

  using BaseStoreProduct::GetBoolAttribute;
  using BaseStoreProduct::GetDecimalAttribute;
  using BaseStoreProduct::GetLongAttribute;
  using BaseStoreProduct::GetStringAttribute;
};

TEST(StoreProductTest, AttributesConvertAsTheCatalogueWroteThemAndAbsentOnesReadAsNothing) {
  const AnyProduct product(Json::parse(R"({"text": "750", "half": 2.5, "halfUp": 3.5, "shouted": " TRUE ",
                                           "number": 0, "flag": true, "price": "1.25", "big": 1e30, "yes": "yes"})"));
  EXPECT_EQ(product.GetLongAttribute("text"), 750);
  // Halves go to the even neighbour.
  EXPECT_EQ(product.GetLongAttribute("half"), 2);
  EXPECT_EQ(product.GetLongAttribute("halfUp"), 4);
  EXPECT_EQ(product.GetLongAttribute("flag"), 1);
  EXPECT_TRUE(product.GetBoolAttribute("shouted"));
  EXPECT_FALSE(product.GetBoolAttribute("number"));
  // The text of a boolean starts with a capital, unlike JSON's own `true`.
  EXPECT_EQ(product.GetStringAttribute("flag"), "True");
  EXPECT_EQ(product.GetStringAttribute("text"), "750");
  EXPECT_DOUBLE_EQ(product.GetDecimalAttribute("price"), 1.25);

  // Absence does not throw, unlike a present value that fails to convert.
  EXPECT_EQ(product.GetStringAttribute("missing"), "");
  EXPECT_EQ(product.GetLongAttribute("missing"), 0);
  EXPECT_EQ(product.GetDecimalAttribute("missing"), 0);
  EXPECT_FALSE(product.GetBoolAttribute("missing"));

  EXPECT_THROW(product.GetBoolAttribute("yes"), std::invalid_argument);
  EXPECT_THROW(product.GetLongAttribute("yes"), std::invalid_argument);
  // 1e30 is a valid number, but far beyond the range of a 64-bit integer.
  EXPECT_THROW(product.GetLongAttribute("big"), std::invalid_argument);
  // Names are matched with their case.
  EXPECT_EQ(product.GetLongAttribute("Text"), 0);
}

TEST(StoreProductTest, OnlyTheFirstPriceShowsAndOnlyAnAppliedPromotionCounts) {
  EXPECT_EQ(AnyProduct(Json::object()).Price(), nullptr);
  // `Price` returns the front of this list, so the order given here decides which one shows.
  const AnyProduct priced(Json::object(),
                          {{.currencyCode = "USD", .amount = 0.99},
                           {.currencyCode = "EUR", .amount = 1.09},
                           {.currencyType = ProductPrice::CurrencyType::VIRTUAL, .currencyCode = "gold"}});
  ASSERT_NE(priced.Price(), nullptr);
  EXPECT_EQ(priced.Price()->currencyCode, "USD");

  EXPECT_FALSE(AnyProduct(Json::object()).HasPromo());
  const auto shown = std::make_shared<PromoData>(PromoData{.Value = "2X"});
  // A badge text alone is no promotion; `HasPromo` looks only at `PromotionsApplied`.
  EXPECT_FALSE(AnyProduct(Json::object(), {}, shown).HasPromo());
  shown->PromotionsApplied.push_back("double");
  EXPECT_TRUE(AnyProduct(Json::object(), {}, shown).HasPromo());
}

TEST(StoreProductTest, StoreNamesAreTranslatedExactlyAndAnUnknownOneIsRefused) {
  EXPECT_EQ(NativeStoreProductId("g.1", "GOOGLE_PLAY").NativeStore, "GooglePlay");
  EXPECT_EQ(NativeStoreProductId("a.1", "APP_STORE").NativeStore, "AppleAppStore");
  EXPECT_EQ(NativeStoreProductId("z.1", "AMAZON").NativeStore, "AmazonApps");
  // Lower case does not match, and the constructor throws rather than leave `NativeStore` empty.
  EXPECT_THROW(NativeStoreProductId("g.1", "google_play"), std::out_of_range);
}

TEST(StoreProductTest, ACopiedPackSharesItsSourcesPromotionAndOriginalData) {
  const VirtualCurrencyProduct source(
      {.Sku = "chips.1",
       .Promo = std::make_shared<PromoData>(),
       .OriginalData = std::make_shared<VirtualCurrencyOriginalData>(500),
       .Attributes = std::make_shared<const Json>(Json::parse(R"({"balanceAmount": 1000, "balanceType": "chip"})"))});
  const VirtualCurrencyProduct copy(source);
  EXPECT_EQ(copy.BalanceAmount(), 1000);
  EXPECT_EQ(copy.BalanceType(), "chip");
  // Pointers are compared, not contents: a badge set through one pack shows on the other.
  EXPECT_EQ(copy.PromoData(), source.PromoData());
  // The pack's `OriginalData` casts down and gives null for another kind of data, so this must
  // hold before `TokensAmount` is read.
  ASSERT_NE(copy.OriginalData(), nullptr);
  EXPECT_EQ(copy.OriginalData(), source.OriginalData());
  EXPECT_EQ(copy.OriginalData()->TokensAmount, 500);
}

}  // namespace
}  // namespace vorlix
