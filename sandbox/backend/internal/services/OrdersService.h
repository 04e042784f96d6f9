// Buying: an order starts, and is then paid from a balance, paid by a receipt, or cancelled.
#pragma once

#include "sandbox/backend/internal/services/CatalogueService.h"

namespace vorlix::sandbox::backend {

class OrdersService {
public:
  /// Receipts are checked with the platform store's public key, in PEM.
  OrdersService(Database& database, CatalogueService& catalogue, Wallets& wallets, IRandom& random,
                std::string storeKey);

  std::vector<Route> Routes();

private:
  enum class State : std::int64_t { Pending, Completed, Cancelled };

  struct Order {
    std::string Id;
    std::string UserId;
    const Product& Item;
    /// Fixed at the start, so that a promotion that ends during the payment is still honoured.
    std::int64_t Amount = 0;
    State Stage = State::Pending;
  };

  Json Start(const ApiCall& call);
  Json Verify(const ApiCall& call);
  Json Confirm(const ApiCall& call);
  Json Cancel(const ApiCall& call);

  Order Open(const std::string& userId, const Product& product);
  /// Another user's order is not found.
  Order Find(const std::string& userId, const std::string& id) const;
  std::optional<Order> TryFind(const std::string& userId, const std::string& id) const;
  void RequireBuyable(const std::string& userId, const Product& product) const;
  /// Refuses the request unless the order is pending.
  void Close(const Order& order, State state);
  void Deliver(const Order& order);

  Database& _database;
  CatalogueService& _catalogue;
  Wallets& _wallets;
  IRandom& _random;
  std::string _storeKey;
};

}  // namespace vorlix::sandbox::backend
