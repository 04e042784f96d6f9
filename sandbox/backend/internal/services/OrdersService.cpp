#include "sandbox/backend/internal/services/OrdersService.h"

#include "platform/crypto/Crypto.h"

namespace vorlix::sandbox::backend {
namespace {

/// What the platform store signed: the product, its payment, and the order that the game named when it paid.
struct Payment {
  std::string Sku;
  std::string TransactionId;
  std::string OrderId;
};

/// Refuses the payment for good. Only this route answers so: a client that is told this closes the payment, while any
/// other failure (of the request, or of the host before it) leaves it to be verified again.
[[noreturn]] void RefuseReceipt(const std::string& reason) {
  throw Refusal(Status::Conflict, ErrorCode::ReceiptRefused, reason);
}

/// {"sku", "transactionId", "orderId", "signature"}: the signature is the store's, in Base64, over the JSON text of the
/// other three in that order. Whatever else a receipt holds is not signed, and is not read.
Payment ReadReceipt(const Field& body, const std::string& storeKey) {
  const std::string sent = body["receipt"].Text();
  const std::string platform = body["platform"].TextOr("");
  try {
    const auto text = platform == "ios" ? sent : crypto::FromBase64(sent);
    if (!text) body["receipt"].MustBe("Base64");
    const Field receipt = Field::Parse(*text, "The receipt");
    Payment payment{receipt["sku"].Text(), receipt["transactionId"].Text(), receipt["orderId"].TextOr("")};
    const Json signedData{{"sku", payment.Sku}, {"transactionId", payment.TransactionId}, {"orderId", payment.OrderId}};
    const auto signature = crypto::FromBase64(receipt["signature"].TextOr(""));
    if (!signature || !crypto::VerifyRsaSha256(storeKey, signedData.dump(), *signature)) {
      RefuseReceipt("The store did not sign this receipt");
    }
    return payment;
  } catch (const BadField& unreadable) {
    // No store writes such a receipt, so no later attempt can read it either.
    RefuseReceipt(unreadable.what());
  }
}

}  // namespace

OrdersService::OrdersService(Database& database, CatalogueService& catalogue, Wallets& wallets, IRandom& random,
                             std::string storeKey)
    : _database(database), _catalogue(catalogue), _wallets(wallets), _random(random), _storeKey(std::move(storeKey)) {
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
      {"POST", "/store/v1/orders/start", Mode::User, 4_KiB, std::bind_front(&OrdersService::Start, this),
       Status::Created},
      {"POST", "/store/v1/orders/verify", Mode::User, 16_KiB, std::bind_front(&OrdersService::Verify, this)},
      {"POST", "/store/v1/orders/{id}/confirm", Mode::User, 4_KiB, std::bind_front(&OrdersService::Confirm, this)},
      {"POST", "/store/v1/orders/{id}/cancel", Mode::User, 4_KiB, std::bind_front(&OrdersService::Cancel, this)},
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
  const Payment payment = ReadReceipt(body, _storeKey);
  // The order that the store signed, which was open when the player paid: the one that the game names may have
  // moved on since, or be none after a restart.
  if (payment.OrderId.empty()) RefuseReceipt("The receipt names no order");
  const auto order = TryFind(call.UserId, payment.OrderId);
  if (!order) RefuseReceipt("The receipt names an order that this player never started");
  if (order->Item.Sku != payment.Sku || order->Item.VirtualPrice) {
    RefuseReceipt("The receipt does not pay for this order");
  }
  // A repeat succeeds, or the client would never close the payment; it credits nothing.
  if (_database.First("SELECT 1 FROM receipts WHERE transaction_id = ?", {payment.TransactionId})) {
    return Json::object();
  }
  if (order->Stage != State::Pending) RefuseReceipt("The order that the receipt pays for is no longer pending");
  _database.Run("INSERT INTO receipts VALUES (?)", {payment.TransactionId});
  Deliver(*order);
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
  auto order = TryFind(userId, id);
  if (!order) throw Refusal(Status::NotFound, "There is no such order");
  return std::move(*order);
}

std::optional<OrdersService::Order> OrdersService::TryFind(const std::string& userId, const std::string& id) const {
  const auto row = _database.First("SELECT sku, amount, state FROM orders WHERE id = ? AND user_id = ?", {id, userId});
  if (!row) return std::nullopt;
  return Order{id, userId, _catalogue.Find(row->Text(0)), row->Int(1), State{row->Int(2)}};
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
