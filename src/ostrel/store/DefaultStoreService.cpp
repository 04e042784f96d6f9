/*
 * Sends store requests to the backend and turns the answers into the game's own products or into
 * order outcomes. Each request builds a success and a failure handler, which `_tools.Judged` joins
 * for the proxy, so results arrive through callbacks. An order begins with `StartOrderAsync`,
 * whose id is then passed to `FinishOrderAsync` or `CancelOrderAsync`; finishing verifies a
 * receipt for a real purchase and confirms the order for a virtual one. Catalogue products and
 * inventory items end in the same mapping, where a single unusable entry fails the whole answer.
 */
#include "ostrel/store/DefaultStoreService.h"

#include <nlohmann/json.hpp>

#include "ostrel/authentication/IAuthenticationService.h"
#include "ostrel/backend/DORRIXTools.h"
#include "ostrel/backend/JsonBridge.h"
#include "ostrel/logging/OrlundLog.h"
#include "ostrel/utils/Convert.h"
#include "platform/crypto/Crypto.h"

namespace vorlix {
namespace {

// These types are not thrown in this code: each is built from the response and handed to
// `LogHandledException`, while the caller learns of the failure through its callback.
struct StoreException : HandledException {
  StoreException(std::string_view prefix, const std::string& response)
      : HandledException(std::string(prefix) + response) {}
};

// Defines one exception type per request, so that logged failures differ by type as well as by
// prefix. The argument is the raw response, which is appended to the prefix, so a prefix has to
// bring its own separator.
#define VORLIX_STORE_EXCEPTION(Name, Prefix)                                         \
  struct Name : StoreException {                                                     \
    explicit Name(const std::string& response) : StoreException(Prefix, response) {} \
  };
VORLIX_STORE_EXCEPTION(StoreGetProductsException, "Store get products failed. Check response - ")
VORLIX_STORE_EXCEPTION(StoreGetProductsByCategoryException, "Store get products by category failed. Check response - ")
VORLIX_STORE_EXCEPTION(StoreStartOrderException, "Store start order failed. Check response - ")
VORLIX_STORE_EXCEPTION(StoreVerifyOrderException, "Store verify order failed. Check response - ")
VORLIX_STORE_EXCEPTION(StoreConfirmOrderException, "Store confirm order failed. Check response - ")
VORLIX_STORE_EXCEPTION(StoreCancelOrderException, "Store cancel order failed. Check response - ")
VORLIX_STORE_EXCEPTION(StoreGetProductBySkuException, "Store get product by sku failed. Check response - ")
VORLIX_STORE_EXCEPTION(StoreGetInventoryException, "Store get inventory failed. Check response - ")
#undef VORLIX_STORE_EXCEPTION

constexpr int Conflict = 409;
constexpr int NotFound = 404;

/// The code with which the verification route itself refuses a receipt, or the order it names, for good.
constexpr int ReceiptRefused = 300010;

/// Only the verification's own refusal is final: a status alone may come from a host, a proxy or a wrong route, and
/// such an answer leaves the payment to be verified again.
bool RefusedForGood(const dorrix::DorrixBaseResult& result) {
  // Both parts must match: a 409 with another code, or this code under a status of 500, still
  // counts as a failure that can be retried.
  return result.ResponseStatusCode() == Conflict && result.DorrixError().code == ReceiptRefused;
}

void LogFailure(std::string_view method, std::string_view text, const std::string& response = {}) {
  OrlundLog::LogError(fmt::format("DefaultStoreService::{} - {}{}", method, text, response));
}

/// Runs a mapping; one that throws is logged and becomes the failure, so that the caller still hears back.
template <class Map, class Deliver>
void MapOrFail(std::string_view method, Map map, Deliver deliver, const Action& fail) {
  // Holds the result so that `deliver` can run outside the `try`. An exception from the caller's
  // own callback is therefore not taken for a mapping error, and `fail` does not run after a
  // delivery.
  std::optional<decltype(map())> mapped;
  try {
    mapped.emplace(map());
  } catch (const std::exception& error) {
    LogFailure(method, "The answer could not be mapped: ", error.what());
    OrlundLog::LogHandledException(error);
    return Call(fail);
  }
  deliver(*mapped);
}

}  // namespace

DefaultStoreService::DefaultStoreService(const dorrix::DorrixContext& backend, DORRIXTools& tools,
                                         IAuthenticationService& authenticationService)
    : _dorrixStoreProxy(backend), _tools(tools), _authenticationService(authenticationService) {
  OrlundLog::LogDebug("DefaultStoreService::DefaultStoreService - StoreService initialized");
}

// Desktop, and a value outside the enumeration, end at "test". Starting and verifying a real order
// both take the name from here, so the backend sees the same platform in both steps.
std::string_view DefaultStoreService::PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "android";
    case RuntimePlatform::IPhone: return "ios";
    case RuntimePlatform::Desktop: break;
  }
  return "test";
}

// Read from the current session for each request instead of being kept, so a request made after a
// new login carries the new token.
std::string DefaultStoreService::Token() const {
  return _authenticationService.CurrentSession().SessionToken();
}

void DefaultStoreService::GetStoreProducts(ProductsCallback callback, Action error) {
  // A missing session counts as an error in the calling code: it throws at once, sends nothing and
  // does not use the `error` callback.
  if (!_authenticationService.HasValidSession())
    throw std::logic_error("Trying to get products without a valid login session. Verify the control flow!");
  const auto failed = [error](const dorrix::DorrixBaseResult& result) {
    LogFailure("GetStoreProducts", "Fetch request failed. Check response - ", result.getResponseJson());
    OrlundLog::LogHandledException(StoreGetProductsException(result.getResponseJson()));
    Call(error);
  };
  // The answer may come after this method has returned, so the callbacks are captured by copy.
  // `this` is captured as a plain pointer, so the service has to exist until then.
  const auto received = [=, this](const auto& result) {
    // An answer judged successful can still lack a model; it then takes the same path as a failed
    // request.
    if (!result.Model) return failed(result);
    OrlundLog::LogDebug("DefaultStoreService::GetStoreProducts - Successfully retrieved products for logged in user");
    // Without a receiver the mapping is skipped altogether, so an answer that could not be mapped
    // goes unreported here.
    if (!callback) return;
    // One product without a sku makes the mapping throw, so the caller gets `error` and not a
    // shortened list.
    MapOrFail(
        "GetStoreProducts", [&] { return GetPurchasableProductsFromDorrixProducts(*result.Model); },
        [&](const StoreProducts& products) { callback(products); }, error);
  };
  _dorrixStoreProxy.getProducts(Token(), _tools.Judged(received, failed));
}

// Takes the same steps as `GetStoreProducts`, including the throw without a session; only the
// request and the log texts differ. A change to the failure handling of one usually belongs in the
// other as well.
void DefaultStoreService::GetStoreProductsByCategoryAsync(const std::string& categoryKey, ProductsCallback callback,
                                                          Action error) {
  if (!_authenticationService.HasValidSession())
    throw std::logic_error("Trying to get products without a valid login session. Verify the control flow!");
  const auto failed = [error](const dorrix::DorrixBaseResult& result) {
    LogFailure("GetStoreProductsByCategoryAsync", "Fetch request failed. Check response - ", result.getResponseJson());
    OrlundLog::LogHandledException(StoreGetProductsByCategoryException(result.getResponseJson()));
    Call(error);
  };
  const auto received = [=, this](const auto& result) {
    if (!result.Model) return failed(result);
    OrlundLog::LogDebug(
        "DefaultStoreService::GetStoreProductsByCategoryAsync - Successfully retrieved products for logged in user");
    if (!callback) return;
    MapOrFail(
        "GetStoreProductsByCategoryAsync", [&] { return GetPurchasableProductsFromDorrixProducts(*result.Model); },
        [&](const StoreProducts& products) { callback(products); }, error);
  };
  _dorrixStoreProxy.getCategoriesProductsByKey({.key = categoryKey}, Token(), _tools.Judged(received, failed));
}

// Hands the new order's id to `onCompleted`. The caller has to keep it, since verifying,
// confirming and cancelling all refer to the order by it. Unlike the product lists, this does not
// test for a valid session first.
void DefaultStoreService::StartOrderAsync(const std::string& sku, const std::string& currency, bool isVirtual,
                                          Callback<const std::string&> onCompleted, Action onError) {
  const auto failed = [onError](const dorrix::DorrixBaseResult& result) {
    LogFailure("StartOrderAsync", "Product sku is not found. Check response - ", result.getResponseJson());
    OrlundLog::LogHandledException(StoreStartOrderException(result.getResponseJson()));
    Call(onError);
  };
  const auto started = [=](const auto& result) {
    // An order without an id could not be confirmed or cancelled later, so it is reported as a
    // failure even though the request itself succeeded.
    if (!result.Model || !result.Model->_id) return failed(result);
    OrlundLog::LogDebug("DefaultStoreService::StartOrderAsync - Successfully started order for logged in user");
    Call(onCompleted, *result.Model->_id);
  };
  // The product's sku travels in `_id`; the order's own id comes back in the answer. On Android a
  // real purchase is sent with the platform "android", a virtual one with "dorrix" on every
  // device.
  const dorrix::StoreV1OrderItemRequestModel order{
      ._id = sku,
      .currency = currency,
      .quantity = 1,
      .platform = std::string(isVirtual ? std::string_view("dorrix") : PlatformName(_platform)),
      .applicationName = ApplicationName};
  _dorrixStoreProxy.postStartOrder(order, Token(), _tools.Judged(started, failed));
}

// The caller must tell three outcomes apart: true means the order is finished, false means the
// receipt was refused for good, and `onError` means that nothing final was decided. A virtual
// order does not report false, since a failed confirmation goes to `onError`.
void DefaultStoreService::FinishOrderAsync(const std::string& receipt, const std::optional<std::string>& id,
                                           const std::string&, bool isVirtual, Callback<bool> onCompleted,
                                           Action onError) {
  if (!isVirtual) return InternalVerifyOrder(receipt, id, std::move(onCompleted), std::move(onError));
  // Without an order there is nothing to confirm; the store client would send nothing and call nobody back.
  if (!id) return Call(onError);
  ConfirmOrderAsync(
      *id, [onCompleted] { Call(onCompleted, true); }, std::move(onError));
}

// Sends the receipt of a real purchase. `id` may be empty and is passed on as it is; only the
// virtual path of `FinishOrderAsync` insists on one.
void DefaultStoreService::InternalVerifyOrder(const std::string& receipt, const std::optional<std::string>& id,
                                              Callback<bool> onCompleted, Action onError) {
  const auto failed = [=](const dorrix::DorrixBaseResult& result) {
    // A final refusal counts as a completed verification with a negative result, so it goes to
    // `onCompleted`. Sending it to `onError` would make the caller treat a dead receipt like a
    // passing network fault, and the reverse mix-up would close a payment that could still be
    // verified.
    if (RefusedForGood(result)) {
      LogFailure("InternalVerifyOrder", "The receipt was refused for good. Check response - ",
                 result.getResponseJson());
      Call(onCompleted, false);
    } else {
      LogFailure("InternalVerifyOrder", "The order is not verified. Check response - ", result.getResponseJson());
      Call(onError);
    }
    OrlundLog::LogHandledException(StoreVerifyOrderException(result.getResponseJson()));
  };
  // The body of the answer is not read: that the request was judged successful is enough.
  const auto verified = [=](const auto&) {
    OrlundLog::LogDebug("DefaultStoreService::InternalVerifyOrder - Successfully verified order for logged in user");
    Call(onCompleted, true);
  };
  // On iPhone the receipt is sent unchanged; on the other platforms it is encoded first, so a
  // receipt "{}" goes out as "e30=". The choice depends on `_platform`, not on what the receipt
  // looks like.
  const dorrix::StoreV1OrderVerifyModel body{
      .orderId = id,
      .receipt = _platform == RuntimePlatform::IPhone ? receipt : crypto::ToBase64(receipt),
      .platform = std::string(PlatformName(_platform))};
  _dorrixStoreProxy.postVerifyOrder(body, Token(), _tools.Judged(verified, failed));
}

// Needs only the order's id and ignores the body of the answer. `FinishOrderAsync` uses it for
// virtual orders and turns its plain completion into true.
void DefaultStoreService::ConfirmOrderAsync(const std::string& id, Action onCompleted, Action onError) {
  const auto failed = [onError](const dorrix::DorrixBaseResult& result) {
    LogFailure("ConfirmOrderAsync", "The order is not confirmed. Check response - ", result.getResponseJson());
    OrlundLog::LogHandledException(StoreConfirmOrderException(result.getResponseJson()));
    Call(onError);
  };
  const auto confirmed = [onCompleted](const auto&) {
    OrlundLog::LogDebug("DefaultStoreService::ConfirmOrderAsync - Successfully confirmed order for logged in user");
    Call(onCompleted);
  };
  _dorrixStoreProxy.postConfirmOrder({.id = id}, Token(), _tools.Judged(confirmed, failed));
}

// Has no separate error callback: each failure arrives as false, and the reasons are told apart
// only in the log.
void DefaultStoreService::CancelOrderAsync(const std::string& id, Callback<bool> onCompleted,
                                           const std::string& reason) {
  const auto failed = [onCompleted](const dorrix::DorrixBaseResult& result) {
    // Here the status alone picks the log text, unlike in `RefusedForGood`, because the outcome
    // for the caller is the same in all three branches.
    if (result.ResponseStatusCode() == Conflict) {
      LogFailure("CancelOrderAsync", "The order is not in 'pending' or 'payment pending' state.");
    } else if (result.ResponseStatusCode() == NotFound) {
      LogFailure("CancelOrderAsync", "The order is not found.");
    } else {
      LogFailure("CancelOrderAsync", "The order is not cancelled. Check response - ", result.getResponseJson());
    }
    OrlundLog::LogHandledException(StoreCancelOrderException(result.getResponseJson()));
    Call(onCompleted, false);
  };
  const auto cancelled = [onCompleted](const auto&) {
    OrlundLog::LogDebug("DefaultStoreService::CancelOrderAsync - Successfully cancelled order for logged in user");
    Call(onCompleted, true);
  };
  _dorrixStoreProxy.postCancelOrder({.reason = reason}, {.id = id}, Token(), _tools.Judged(cancelled, failed));
}

void DefaultStoreService::GetProductBySkuAsync(const std::string& sku, Callback<const StoreProductPtr&> onCompleted,
                                               Callback<const std::string&> onError) {
  const auto failed = [onError](const dorrix::DorrixBaseResult& result) {
    LogFailure("GetProductBySkuAsync", "Fetch request failed. Check response - ", result.getResponseJson());
    OrlundLog::LogHandledException(StoreGetProductBySkuException(result.getResponseJson()));
    // Passes on the backend's own message, or an empty string if it sent none. A product that
    // cannot be mapped also gives an empty string, so callers cannot count on a text.
    Call(onError, result.DorrixError().message.value_or(""));
  };
  const auto received = [=, this](const auto& result) {
    if (!result.Model) return failed(result);
    OrlundLog::LogDebug("DefaultStoreService::GetProductBySkuAsync - Successfully product received for logged in user");
    if (!onCompleted) return;
    MapOrFail(
        "GetProductBySkuAsync", [&] { return GetPurchasableProductFromDorrixProduct(*result.Model); },
        [&](const StoreProductPtr& product) { onCompleted(product); }, [&] { Call(onError, std::string()); });
  };
  _dorrixStoreProxy.getProductBySku({.sku = sku}, Token(), _tools.Judged(received, failed));
}

// Presents the user's items as store products. Each entry of `queryParams` is passed on as a
// search parameter; an empty map adds none. A missing session is not tested for here.
void DefaultStoreService::GetInventory(const std::map<std::string, std::string>& queryParams,
                                       ProductsCallback successCallback, Action errorCallback) {
  const auto failed = [errorCallback](const dorrix::DorrixBaseResult& result) {
    LogFailure("GetInventory", "Error getting user inventory. Check response - ", result.getResponseJson());
    OrlundLog::LogHandledException(StoreGetInventoryException(result.getResponseJson()));
    Call(errorCallback);
  };
  const auto received = [=, this](const auto& result) {
    if (!result.Model) return failed(result);
    // Each item is converted twice, first to a catalogue product and then to a store product, so
    // the rules for skus, prices and attributes exist only once. An item that yields no sku fails
    // the whole inventory.
    const auto map = [&] {
      StoreProducts products;
      for (const auto& item : result.Model->data)
        products.push_back(GetPurchasableProductFromDorrixProduct(GetPurchasableProductFromDorrixInventory(item)));
      return products;
    };
    // The mapping runs even without a `successCallback`, unlike in the product requests, so bad
    // items are still logged and reported to `errorCallback`. The success line is written only
    // after the mapping has worked.
    MapOrFail(
        "GetInventory", map,
        [&](const StoreProducts& products) {
          OrlundLog::LogDebug("DefaultStoreService::GetInventory - Successfully gotten user inventory");
          Call(successCallback, products);
        },
        errorCallback);
  };
  dorrix::QueryParams query;
  for (const auto& [key, value] : queryParams) query[key] = value;
  _dorrixStoreProxy.getInventorySearch(Token(), query, _tools.Judged(received, failed));
}

// Keeps the order of the backend's list and gives one entry per product, without removing
// duplicates. An exception from a single product passes through to the caller.
StoreProducts DefaultStoreService::GetPurchasableProductsFromDorrixProducts(
    const std::vector<dorrix::StoreV1ProductModel>& products) const {
  StoreProducts mapped;
  for (const auto& product : products) mapped.push_back(GetPurchasableProductFromDorrixProduct(product));
  return mapped;
}

// Each product becomes a `VirtualCurrencyProduct`, whatever its type. Optional texts that are
// missing turn into empty strings; only the sku is indispensable.
StoreProductPtr DefaultStoreService::GetPurchasableProductFromDorrixProduct(
    const dorrix::StoreV1ProductModel& product) const {
  if (!product._id) throw std::invalid_argument("A product has no sku");
  std::vector<std::string> applied;
  for (const auto& hook : product._hooks) {
    // Only the first hook of the promotions service counts, and later ones are ignored. Without
    // such a hook the list of promotions stays empty.
    if (hook.service == DorrixPromotionsHookService) {
      applied = hook.relatedIds;
      break;
    }
  }
  // The balance comes from the attributes of the original document, not from the product's own,
  // which are passed on separately as `Attributes`. It stays 0 when there is no original document
  // or that document has no attribute set.
  std::int64_t tokens = 0;
  if (product._originalDoc && product._originalDoc->attributeSet) {
    const Json original = ToJson(product._originalDoc->attributeSet->attributes);
    tokens = Convert::ToLong(Convert::Member(original, VirtualCurrencyProduct::Attributes::BalanceAmount));
  }
  std::vector<NativeStoreProductId> storeIds;
  for (const auto& id : product.storeIds) storeIds.emplace_back(id.id.value_or(""), id.store.value_or(""));

  // `Promo`, `OriginalData` and `Attributes` are set to real objects in all cases. A product
  // without attributes gets an empty JSON object, so readers can look up a member without testing
  // for null first.
  return std::make_shared<VirtualCurrencyProduct>(BaseStoreProduct::Fields{
      .Sku = *product._id,
      .Name = product.name.value_or(""),
      .Prices = ConvertPrices(product),
      .StoreIds = std::move(storeIds),
      .Promo = std::make_shared<PromoData>(PromoData{.PromotionsApplied = std::move(applied)}),
      .OriginalData = std::make_shared<VirtualCurrencyOriginalData>(tokens),
      .Attributes = product.attributeSet ? std::make_shared<const Json>(ToJson(product.attributeSet->attributes))
                                         : std::make_shared<const Json>(Json::object())});
}

// Only the exact text "REAL" gives a real price; other values, "real" in lower case included,
// count as virtual. Amounts are copied without conversion, and the order of the prices is kept.
std::vector<ProductPrice> DefaultStoreService::ConvertPrices(const dorrix::StoreV1ProductModel& product) {
  std::vector<ProductPrice> prices;
  for (const auto& price : product.prices) {
    prices.push_back({.currencyType = price.currencyType == "REAL" ? ProductPrice::CurrencyType::REAL
                                                                   : ProductPrice::CurrencyType::VIRTUAL,
                      .currencyCode = price.currencyCode.value_or(""),
                      .amount = price.amount});
  }
  return prices;
}

// Fills in what an inventory item does not bring, so that it passes through the same mapping as a
// catalogue product. `_hooks` and `_originalDoc` are left at their defaults.
dorrix::StoreV1ProductModel DefaultStoreService::GetPurchasableProductFromDorrixInventory(
    const dorrix::StoreV1InventoryItemModel& item) {
  dorrix::StoreV1ProductModel product;
  product._id = item.productId;
  product.type = "SIMPLE";
  product.name = item.name;
  product.attributeSet = item.attributeSet;
  product.storeIds =
      dorrix::List<dorrix::StoreV1StoreProductIdModel>(std::vector<dorrix::StoreV1StoreProductIdModel>{});
  // One placeholder price: `ConvertPrices` makes of it a virtual price of 0 in "chip", so an owned
  // item has a price entry like a product on sale. The 0 says nothing about what the item once
  // cost.
  product.prices = dorrix::List<dorrix::StoreV1PriceModel>(
      std::vector<dorrix::StoreV1PriceModel>{{.currencyType = "VIRTUAL", .currencyCode = "chip", .amount = 0}});
  return product;
}

}  // namespace vorlix
