// Buying: an order starts, and is then paid from a balance, paid by a receipt, or cancelled.
#pragma once

#include "sandbox/backend/internal/services/CatalogueService.h"

namespace vorlix::sandbox::backend {

class OrdersService {
public:
  OrdersService(Database& database, CatalogueService& catalogue, Wallets& wallets, IRandom& random);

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
  /// For a payment that comes without an order's id, as it does after a restart of the game.
  Order LatestOrNew(const std::string& userId, const Product& product);
  void RequireBuyable(const std::string& userId, const Product& product) const;
  /// Refuses the request unless the order is pending.
  void Close(const Order& order, State state);
  void Deliver(const Order& order);

  Database& _database;
  CatalogueService& _catalogue;
  Wallets& _wallets;
  IRandom& _random;
};

}  // namespace vorlix::sandbox::backend
