// Packs the content folders into bundles, laid out as the delivery network and the streaming assets hold them.
#pragma once

#include <filesystem>
#include <vector>

namespace vorlix {

struct PackerFolders {
  /// Each may hold bundles/, versioned/ and pictures/; together they make up the content.
  std::vector<std::filesystem::path> Sources;
  /// Holds NAME.wav for each recipe NAME.sound.
  std::filesystem::path Sounds;
  std::filesystem::path Share;
};

/// Fills delivery/ and streaming-assets/ in the share folder. Throws, before it writes anything, when an asset's
/// name is not a plain one or its id is taken.
void PackContent(const PackerFolders& folders);

}  // namespace vorlix
