// The game's store service: each product becomes the kind that its attribute set names.
#pragma once

#include "ostrel/store/DefaultStoreService.h"
#include "platform/runtime/Container.h"

namespace vorlix {

class KSTStoreService final : public DefaultStoreService {
public:
  using DefaultStoreService::DefaultStoreService;

protected:
  /// A product without an attribute set cannot be told apart, and fails its operation.
  StoreProductPtr GetPurchasableProductFromDorrixProduct(const dorrix::StoreV1ProductModel& product) const override;
};

struct KSTStoreInstaller {
  void InstallBindings(Container& container) const;
};

}  // namespace vorlix
