// The shop's tiles: one pack each, with its price, its amount and a buy button.
#pragma once

#include "modules/catalogue/CatalogueProducts.h"
#include "platform/scene/Widgets.h"

namespace vorlix {

class ProductItemView : public Component {
  Q_OBJECT
  WIRED(vorlix::Button*, button)
  SHOWN(QString, priceText, {})
  SHOWN(QString, amountText, {})

public:
  /// Throws for a product without a price.
  virtual void SetProduct(const std::shared_ptr<ShopProduct>& product, const std::string& type);

  int Index = 0;
  Event<int, const std::shared_ptr<VirtualCurrencyProduct>&> PurchaseRequested;

protected:
  virtual void SetPriceText(double price);

  std::shared_ptr<ShopProduct> _product;
  Subscription _clicks;
};

/// Wears the pack's badges. Its price reads as on every other tile, so that one shop shows one price format.
class NewProductItemView : public ProductItemView {
  Q_OBJECT
  SHOWN(bool, bestValue, false)
  SHOWN(bool, mostPopular, false)
  SHOWN(bool, rookiePack, false)
  SHOWN(bool, regularProduct, true)

public:
  void SetProduct(const std::shared_ptr<ShopProduct>& product, const std::string& type) override;
};

/// Shows the bonus of the promotion that applies to the pack.
class VLXProductItemView : public ProductItemView {
  Q_OBJECT
  SHOWN(QString, badgeText, {})
  SHOWN(bool, badgeShown, false)

public:
  void SetProduct(const std::shared_ptr<ShopProduct>& product, const std::string& type) override;
};

}  // namespace vorlix
