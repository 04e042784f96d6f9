// What a client must know to be heard by the backend.
#pragma once

#include <string>

namespace vorlix::sandbox {

struct BackendKeys {
  /// The first segment of every path. It is not signed.
  std::string Stage;
  std::string AppId;
  std::string AppSecret;
  std::string UserSecret;
  std::string MasterSecret;
  /// The platform store's public key (PEM), which checks the signature of every receipt.
  std::string StorePublicKey;
};

}  // namespace vorlix::sandbox
