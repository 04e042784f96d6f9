// The game's only road to the backend's store: the catalogue, the player's inventory, and orders.
#pragma once

#include <map>

#include "ostrel/store_products/StoreProduct.h"
#include "platform/runtime/Callback.h"

namespace vorlix {

using StoreProducts = std::vector<StoreProductPtr>;

/// Nothing is cached: every call asks the backend and maps fresh records. Every callback may be absent. An answer that
/// says the session is gone logs the player out and calls nobody back.
class IStoreService {
public:
  using ProductsCallback = Callback<const StoreProducts&>;

  virtual ~IStoreService() = default;

  /// These two throw `std::logic_error` without a valid session.
  virtual void GetStoreProducts(ProductsCallback callback, Action error) = 0;
  virtual void GetStoreProductsByCategoryAsync(const std::string& categoryKey, ProductsCallback callback,
                                               Action error) = 0;

  /// Calls back with the new order's id.
  virtual void StartOrderAsync(const std::string& sku, const std::string& currency, bool isVirtual,
                               Callback<const std::string&> onCompleted, Action onError) = 0;
  /// Confirms a virtual order, or has the receipt of a real payment verified, which needs no order id. False means that
  /// the backend refused it for good (the order no longer waits for a payment, or the receipt can never pay for one);
  /// `onError`, that no answer came or the backend failed, so a later attempt may pass.
  virtual void FinishOrderAsync(const std::string& receipt, const std::optional<std::string>& id,
                                const std::string& currency, bool isVirtual, Callback<bool> onCompleted,
                                Action onError) = 0;
  /// Calls back with false on any failure.
  virtual void CancelOrderAsync(const std::string& id, Callback<bool> onCompleted, const std::string& reason) = 0;

  /// `onError` gets the backend's message, which is empty when the answer has none.
  virtual void GetProductBySkuAsync(const std::string& sku, Callback<const StoreProductPtr&> onCompleted,
                                    Callback<const std::string&> onError) = 0;
  /// What the player owns, each at a price of 0 chips. Without the key "query" nothing is sent or called back.
  virtual void GetInventory(const std::map<std::string, std::string>& queryParams, ProductsCallback successCallback,
                            Action errorCallback) = 0;
};

}  // namespace vorlix
