/*
 * Fills a tile from its pack and passes a click on as PurchaseRequested. The derived tiles run the
 * base version first, then add their badges.
 */
#include "modules/shop/view/ProductItemView.h"

namespace vorlix {

void ProductItemView::SetProduct(const std::shared_ptr<ShopProduct>& product, const std::string&) {
  // Checked before anything is assigned, so a refused pack leaves the tile unchanged.
  if (!product->Price()) throw std::invalid_argument("The pack " + product->Sku() + " has no price");
  _product = product;
  SetPriceText(product->Price()->amount);
  amountText = ToQt(GroupThousands(product->BalanceAmount()));
  // Index is read at the click, so it may be set after this call.
  _clicks = button->Clicked.Subscribe([this] { PurchaseRequested.Raise(Index, _product); });
}

void ProductItemView::SetPriceText(double price) {
  priceText = ToQt(FormatDollars(price));
}

void NewProductItemView::SetProduct(const std::shared_ptr<ShopProduct>& product, const std::string& type) {
  ProductItemView::SetProduct(product, type);
  bestValue = product->IsBestValue();
  mostPopular = product->IsMostPopular();
  rookiePack = product->IsRookiePack();
  regularProduct = !bestValue && !mostPopular && !rookiePack;
}

void VLXProductItemView::SetProduct(const std::shared_ptr<ShopProduct>& product, const std::string& type) {
  ProductItemView::SetProduct(product, type);
  const PromoData* const promo = product->PromoData();
  // An applied promotion without a value shows no badge; "3X" on a chip pack reads "3X Chips!".
  badgeShown = product->HasPromo() && promo->Value && !promo->Value->empty();
  badgeText = badgeShown ? ToQt(*promo->Value + (type == "chip" ? " Chips!" : " GOLD!")) : QString();
}

}  // namespace vorlix
