#include "sandbox/backend/internal/services/OrdersService.h"

#include "platform/crypto/Crypto.h"

namespace vorlix::sandbox::backend {
namespace {

/// {"sku": "...", "transactionId": "..."}. No money moves, so there is no platform store to ask whether it is genuine.
Field ReadReceipt(const Field& body) {
  const std::string sent = body["receipt"].Text();
  const auto receipt = body["platform"].TextOr("") == "ios" ? sent : crypto::FromBase64(sent);
  if (!receipt) body["receipt"].MustBe("Base64");
  return Field::Parse(*receipt, "The receipt");
}

}  // namespace

OrdersService::OrdersService(Database& database, CatalogueService& catalogue, Wallets& wallets, IRandom& random)
    : _database(database), _catalogue(catalogue), _wallets(wallets), _random(random) {
  _database.Define(R"(CREATE TABLE IF NOT EXISTS orders (
                        sequence INTEGER PRIMARY KEY,
                        id TEXT NOT NULL UNIQUE,
                        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
                        sku TEXT NOT NULL,
                        amount INTEGER NOT NULL,
                        state INTEGER NOT NULL DEFAULT 0);
                      CREATE TABLE IF NOT EXISTS receipts (transaction_id TEXT PRIMARY KEY))");
}

std::vector<Route> OrdersService::Routes() {
  return {
      {"POST", "/store/v1/orders/start", Mode::User, std::bind_front(&OrdersService::Start, this), Status::Created},
      {"POST", "/store/v1/orders/verify", Mode::User, std::bind_front(&OrdersService::Verify, this)},
      {"POST", "/store/v1/orders/{id}/confirm", Mode::User, std::bind_front(&OrdersService::Confirm, this)},
      {"POST", "/store/v1/orders/{id}/cancel", Mode::User, std::bind_front(&OrdersService::Cancel, this)},
  };
}

Json OrdersService::Start(const ApiCall& call) {
  const Field body = call.Body();
  const Product& product = _catalogue.Find(body["_id"].Text());
  if (body["currency"].Text() != product.Currency()) body["currency"].MustBe(product.Currency());
  if (body["quantity"].Int() != 1) body["quantity"].MustBe("1");
  RequireBuyable(call.UserId, product);
  return {{"_id", Open(call.UserId, product).Id}, {"state", "payment pending"}, {"userId", call.UserId}};
}

Json OrdersService::Verify(const ApiCall& call) {
  const Field body = call.Body();
  const Field receipt = ReadReceipt(body);
  const Product& product = _catalogue.Find(receipt["sku"].Text());
  // A repeat succeeds, or the client would never close the payment.
  if (!_database.Run("INSERT OR IGNORE INTO receipts VALUES (?)", {receipt["transactionId"].Text()})) {
    return Json::object();
  }

  const std::string orderId = body["orderId"].TextOr("");
  const Order order = orderId.empty() ? LatestOrNew(call.UserId, product) : Find(call.UserId, orderId);
  if (&order.Item != &product || product.VirtualPrice) {
    throw Refusal(Status::Conflict, "The receipt does not pay for this order");
  }
  Deliver(order);
  return Json::object();
}

Json OrdersService::Confirm(const ApiCall& call) {
  const Order order = Find(call.UserId, call.Path.at("id"));
  if (!order.Item.VirtualPrice) throw Refusal(Status::Conflict, "This order needs a receipt");
  if (order.Stage == State::Completed) return Json::object();

  RequireBuyable(call.UserId, order.Item);
  _wallets.Debit(call.UserId, *order.Item.VirtualPrice);
  Deliver(order);
  return Json::object();
}

Json OrdersService::Cancel(const ApiCall& call) {
  const Order order = Find(call.UserId, call.Path.at("id"));
  if (order.Stage != State::Cancelled) Close(order, State::Cancelled);
  return Json::object();
}

OrdersService::Order OrdersService::Open(const std::string& userId, const Product& product) {
  Order order{NewId(_random), userId, product, _catalogue.AmountFor(userId, product)};
  _database.Run("INSERT INTO orders (id, user_id, sku, amount) VALUES (?, ?, ?, ?)",
                {order.Id, userId, product.Sku, order.Amount});
  return order;
}

OrdersService::Order OrdersService::Find(const std::string& userId, const std::string& id) const {
  const auto row = _database.First("SELECT sku, amount, state FROM orders WHERE id = ? AND user_id = ?", {id, userId});
  if (!row) throw Refusal(Status::NotFound, "There is no such order");
  return {id, userId, _catalogue.Find(row->Text(0)), row->Int(1), State{row->Int(2)}};
}

OrdersService::Order OrdersService::LatestOrNew(const std::string& userId, const Product& product) {
  const auto pending =
      _database.First("SELECT id FROM orders WHERE user_id = ? AND sku = ? AND state = ? ORDER BY sequence DESC",
                      {userId, product.Sku, static_cast<std::int64_t>(State::Pending)});
  return pending ? Find(userId, pending->Text(0)) : Open(userId, product);
}

void OrdersService::RequireBuyable(const std::string& userId, const Product& product) const {
  if (_catalogue.Owns(userId, product)) throw Refusal(Status::Conflict, "The player already owns this");
  if (product.VirtualPrice) _wallets.RequireCover(userId, *product.VirtualPrice);
}

void OrdersService::Close(const Order& order, State state) {
  if (order.Stage != State::Pending) throw Refusal(Status::Conflict, "The order is no longer pending");
  _database.Run("UPDATE orders SET state = ? WHERE id = ?", {static_cast<std::int64_t>(state), order.Id});
}

void OrdersService::Deliver(const Order& order) {
  Close(order, State::Completed);
  if (order.Item.Contents) {
    _wallets.Credit(order.UserId, {order.Item.Contents->Type, order.Amount});
  } else {
    _catalogue.AddToInventory(order.UserId, order.Item);
  }
}

}  // namespace vorlix::sandbox::backend
