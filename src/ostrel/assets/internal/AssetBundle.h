// A bundle in memory.
#pragma once

#include <map>
#include <optional>

#include "ostrel/assets/Asset.h"

namespace vorlix {

struct AssetBundle {
  /// Nothing when the file, or any asset in it, is damaged.
  static std::optional<AssetBundle> Decode(std::string_view file);

  /// By id, in lower case.
  std::map<std::string, Asset> Assets;
};

}  // namespace vorlix
