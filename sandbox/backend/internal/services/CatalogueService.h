// What the store sells, as each player sees it, and what they own of it.
#pragma once

#include "sandbox/backend/internal/Wallets.h"
#include "sandbox/backend/internal/services/PromotionsService.h"

namespace vorlix::sandbox::backend {

struct Product {
  std::string Sku;
  std::string Name;
  std::string Category;
  /// Tells the client what kind of product this is.
  std::string AttributeSet;
  Json Attributes;
  /// What a pack adds to a balance. Any other product goes into the inventory, once.
  std::optional<Funds> Contents;
  /// The price when it is paid from a balance; otherwise `Dollars` are paid in the platform's store.
  std::optional<Funds> VirtualPrice;
  double Dollars = 0;
  bool OwnedFromTheStart = false;

  std::string Currency() const { return VirtualPrice ? VirtualPrice->Type : "USD"; }
};

class CatalogueService {
public:
  CatalogueService(const Field& seed, Database& database, const PromotionsService& promotions);

  std::vector<Route> Routes() const;

  /// Refuses the request when there is no such product.
  const Product& Find(const std::string& sku) const;
  /// What a pack would grant the user now, a promotion's bonus included; 0 for any other product.
  std::int64_t AmountFor(const std::string& userId, const Product& product) const;
  bool Owns(const std::string& userId, const Product& product) const;
  void AddToInventory(const std::string& userId, const Product& product);

private:
  Json All(const ApiCall& call) const;
  Json ByCategory(const ApiCall& call) const;
  Json BySku(const ApiCall& call) const;
  Json Inventory(const ApiCall& call) const;

  Json Offer(const std::string& userId, const Product& product) const;

  std::vector<Product> _products;
  Database& _database;
  const PromotionsService& _promotions;
};

}  // namespace vorlix::sandbox::backend
