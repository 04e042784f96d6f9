/*
 * Refines the product that the default store service maps, choosing its final class by the id of
 * its attribute set, and binds this service as the store service.
 */
#include "modules/catalogue/KSTStoreService.h"

#include "modules/catalogue/CatalogueProducts.h"
#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/JsonBridge.h"

namespace vorlix {

StoreProductPtr KSTStoreService::GetPurchasableProductFromDorrixProduct(
    const dorrix::StoreV1ProductModel& product) const {
  const StoreProductPtr mapped = DefaultStoreService::GetPurchasableProductFromDorrixProduct(product);
  if (!product.attributeSet) throw std::invalid_argument("The product " + mapped->Sku() + " has no attribute set");
  // The cast is unchecked, so it relies on the default mapping having built a
  // VirtualCurrencyProduct.
  const auto& pack = static_cast<const VirtualCurrencyProduct&>(*mapped);
  const std::string set = product.attributeSet->_id.value_or("");
  if (set == "MobileAvatarAttributes") {
    // Built afresh from fields rather than copied from the pack, so a look is not a
    // VirtualCurrencyProduct and a cast to that kind yields null.
    return std::make_shared<AvatarProduct>(
        BaseStoreProduct::Fields{.Sku = mapped->Sku(),
                                 .Name = mapped->Name(),
                                 .Prices = ConvertPrices(product),
                                 .StoreIds = mapped->StoreIds(),
                                 .Promo = pack.SharedPromoData(),
                                 .OriginalData = nullptr,
                                 .Attributes = std::make_shared<const Json>(ToJson(product.attributeSet->attributes))});
  }
  if (set == BustoProduct::AttributeSetId) return std::make_shared<BustoProduct>(pack);
  if (set == "MobileShopAttributes") return std::make_shared<ShopProduct>(pack);
  // Ids are compared exactly, so an unknown, missing or differently cased one keeps the default
  // mapping.
  return mapped;
}

void KSTStoreInstaller::InstallBindings(Container& container) const {
  container.Bind<KSTStoreService>().As<IStoreService>();
}

}  // namespace vorlix
