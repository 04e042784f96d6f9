/*
 * Builds the catalogue in a chain of asynchronous steps: the category ids come from the feature
 * config, then the promotions are fetched, then each category in turn, and at the end the products
 * are filtered and given their bonus labels. One Fetch, shared by the callbacks, carries the ids,
 * the products so far and the caller's callbacks, so overlapping calls do not mix their products.
 * The static pickers work on a finished list and touch no state.
 */
#include "modules/shop/ShopHelper.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ostrel/logging/OrlundLog.h"

namespace vorlix {
namespace {

using Packs = std::vector<ShopHelper::CurrencyProductPtr>;

// One GooglePlay id among several is enough to stay. A product without ids goes, as none_of is
// true for an empty range.
StoreProducts FilterProductsByPlatform(StoreProducts products) {
  std::erase_if(products, [](const StoreProductPtr& product) {
    return std::ranges::none_of(product->StoreIds(), [](const auto& id) { return id.NativeStore == "GooglePlay"; });
  });
  return products;
}

// Products that are not currency packs fail the cast and are left out; the others keep their
// order.
Packs PacksOf(const StoreProducts& products, std::string_view currency) {
  Packs packs;
  for (const StoreProductPtr& product : products) {
    const auto pack = std::dynamic_pointer_cast<VirtualCurrencyProduct>(product);
    if (pack && pack->BalanceType() == currency) packs.push_back(pack);
  }
  return packs;
}

}  // namespace

void ShopHelper::GetProducts(IStoreService::ProductsCallback callback, Action errorCallback) {
  try {
    // errorCallback is copied, not moved, because the catch block may still need it.
    GetProductsAndPromotions(std::make_shared<Fetch>(Fetch{ReadCategoryIds(), std::move(callback), errorCallback}));
  } catch (const std::exception&) {
    // Reached for a config that is not valid JSON, lacks "ids" or lists none. Failures that the
    // services report go to fetch->OnError instead.
    OrlundLog::LogHandledException(ProductsFetchFailedException(std::current_exception()));
    Call(errorCallback);
  }
}

std::vector<std::string> ShopHelper::ReadCategoryIds() const {
  const Json config = Json::parse(_featureConfigModel.GetConfigValueString(StoreCategoryIdsKey));
  auto ids = config.at("ids").get<std::vector<std::string>>();
  if (ids.empty()) throw std::invalid_argument("The shop has no categories");
  return ids;
}

// The list handed to the callback is not used: FirstBonusAmong reads the promotions from the
// service once the catalogue is complete.
void ShopHelper::GetProductsAndPromotions(const std::shared_ptr<Fetch>& fetch) {
  _promotionService.GetTodayPromotionsAsync(
      _lifetime.Guard([this, fetch](const std::vector<Promotion>&) { GetStoreProductsByCategory(fetch, 0); }),
      fetch->OnError);
}

// With two categories this runs for index 0, 1 and 2, and the last run delivers. An error in one
// category ends the chain, and what was gathered before is not delivered.
void ShopHelper::GetStoreProductsByCategory(const std::shared_ptr<Fetch>& fetch, std::size_t index) {
  if (index == fetch->CategoryIds.size()) {
    const StoreProducts products = FilterProductsByPlatform(fetch->Products);
    SetPromoValuePerProduct(products);
    return Call(fetch->OnProducts, products);
  }
  const auto received = [this, fetch, index](const StoreProducts& products) {
    std::ranges::copy(products, std::back_inserter(fetch->Products));
    GetStoreProductsByCategory(fetch, index + 1);
  };
  _storeService.GetStoreProductsByCategoryAsync(fetch->CategoryIds[index], _lifetime.Guard(received), fetch->OnError);
}

// The list is const but its products are shared, so the label is written into the product that
// other holders see too.
void ShopHelper::SetPromoValuePerProduct(const StoreProducts& products) const {
  for (const StoreProductPtr& product : products) {
    if (!product->HasPromo()) continue;
    PromoData& promo = *product->PromoData();
    if (const Promotion* const bonus = FirstBonusAmong(promo.PromotionsApplied)) {
      // A bonus of 100 gives "2X", one of 200 gives "3X".
      promo.Value = fmt::format("{}X", bonus->Action.Value / 100 + 1);
      promo.Type = bonus->Action.Type;
    }
  }
}

// The order of the product's ids decides, not that of the service's list. The pointer leads into
// that list, so it must not be kept.
const Promotion* ShopHelper::FirstBonusAmong(const std::vector<std::string>& promotionIds) const {
  for (const std::string& id : promotionIds) {
    for (const Promotion& promotion : _promotionService.Promotions()) {
      if (promotion.Id == id && promotion.Action.Type == ActionType::BONUS) return &promotion;
    }
  }
  return nullptr;
}

ShopHelper::CurrencyProductPtr ShopHelper::GetCheapestVirtualCurrencyProductOverAmount(
    const StoreProducts& products, std::int64_t currencyAmountToBeat, std::string_view currency) {
  Packs packs = PacksOf(products, currency);
  // A pack of exactly the amount stays: of 100, 500 and 1000 with 500 to beat, the 500 is picked.
  // "Cheapest" is judged by the amount granted, not by a price.
  std::erase_if(packs, [=](const auto& pack) { return pack->BalanceAmount() < currencyAmountToBeat; });
  return packs.empty() ? nullptr : *std::ranges::min_element(packs, {}, &VirtualCurrencyProduct::BalanceAmount);
}

ShopHelper::CurrencyProductPtr ShopHelper::GetBiggestVirtualCurrencyProduct(const StoreProducts& products,
                                                                            std::string_view currency) {
  const Packs packs = PacksOf(products, currency);
  // Among packs of equal amount the first in the list wins.
  return packs.empty() ? nullptr : *std::ranges::max_element(packs, {}, &VirtualCurrencyProduct::BalanceAmount);
}

}  // namespace vorlix
