// The store for a build that has none yet: every request fails, so that what sells something shows its failure.
#pragma once

#include "ostrel/store/IStoreService.h"

namespace vorlix {

// Answers each request with its failure callback and leaves the success callback unused, so a
// purchase never starts and a caller's error path is what runs. No state is kept, and a repeated
// request gets the same answer.
class UnavailableStoreService final : public IStoreService {
public:
  void GetStoreProducts(ProductsCallback, Action error) override { Call(error); }
  void GetStoreProductsByCategoryAsync(const std::string&, ProductsCallback, Action error) override { Call(error); }
  void StartOrderAsync(const std::string&, const std::string&, bool, Callback<const std::string&>,
                       Action onError) override {
    Call(onError);
  }
  void FinishOrderAsync(const std::string&, const std::optional<std::string>&, const std::string&, bool, Callback<bool>,
                        Action onError) override {
    Call(onError);
  }
  // Has no error callback, so the failure is told as false through the completion callback.
  void CancelOrderAsync(const std::string&, Callback<bool> onCompleted, const std::string&) override {
    Call(onCompleted, false);
  }
  // Unlike the other product requests, its error callback takes a string, so one has to be passed
  // along.
  void GetProductBySkuAsync(const std::string&, Callback<const StoreProductPtr&>,
                            Callback<const std::string&> onError) override {
    Call(onError, std::string());
  }
  void GetInventory(const std::map<std::string, std::string>&, ProductsCallback, Action errorCallback) override {
    Call(errorCallback);
  }
};

}  // namespace vorlix
