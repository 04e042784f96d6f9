// The steps of a purchase. They are never fired alone, but travel inside the shop's and the marketing signals.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vorlix {

class IStoreProduct;

struct PurchaseBeginSignal {
  std::shared_ptr<const IStoreProduct> Product;
};

struct PurchaseFailSignal {
  std::string Error;
};

struct PurchaseSuccessSignal {
  std::string TransactionId;
  std::int64_t ChipsGained = 0;
  std::int64_t GoldGained = 0;
};

struct PurchaseCancelledSignal {};

}  // namespace vorlix
