// The folder of JSON files that says what the backend offers.
#pragma once

#include <filesystem>

#include "sandbox/backend/internal/core/Field.h"

namespace vorlix::sandbox::backend {

class Seeds {
public:
  Seeds(std::filesystem::path folder, std::string assetsAddress)
      : _folder(std::move(folder)), _assetsAddress(std::move(assetsAddress)) {}

  /// Reads "<name>.json", with the asset host's address in place of "{assets}".
  Field Load(const std::string& name) const;

private:
  std::filesystem::path _folder;
  std::string _assetsAddress;
};

}  // namespace vorlix::sandbox::backend
