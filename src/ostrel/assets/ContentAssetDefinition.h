// Describes one item of versioned content, such as an avatar or a room's skin.
#pragma once

#include <string>

namespace vorlix {

class ContentAssetDefinition {
public:
  explicit ContentAssetDefinition(std::string id = {}) : _id(std::move(id)) {}
  virtual ~ContentAssetDefinition() = default;

  const std::string& Id() const { return _id; }

  /// The content type and its version: the two path segments under which the item's bundles are published.
  virtual std::string GetConceptType() const = 0;
  virtual std::string GetVersion() const = 0;
  /// Whether the definition is complete.
  virtual bool Validate() const = 0;

private:
  std::string _id;
};

}  // namespace vorlix
