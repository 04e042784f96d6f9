// Describes one item of versioned content, such as an avatar or a room's skin.
#pragma once

#include <algorithm>
#include <string>

namespace vorlix {

class ContentAssetDefinition {
public:
  explicit ContentAssetDefinition(std::string id = {}) : _id(std::move(id)) {}
  virtual ~ContentAssetDefinition() = default;

  const std::string& Id() const { return _id; }

  /// An id becomes part of an address and of a file's name, so one from a profile must pass this first.
  static bool IsPlainId(std::string_view id) {
    const auto isPlain = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '_' || c == '-'); };
    return !id.empty() && id.size() <= 64 && std::ranges::all_of(id, isPlain);
  }

  /// The content type and its version: the two path segments under which the item's bundles are published.
  virtual std::string GetConceptType() const = 0;
  virtual std::string GetVersion() const = 0;
  /// Whether the definition is complete.
  virtual bool Validate() const = 0;

private:
  std::string _id;
};

}  // namespace vorlix
